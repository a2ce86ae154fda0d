#pragma once

namespace korvanta {

// What the game flow and the screens ask of the tutorial, which sits above them: the
// tutorial installs its gate once for the process. Without one no tutorial holds anything.
class TutorialGate {
public:
    // The installed gate, nullptr when there is none.
    static TutorialGate* Current() { return s_Current; }
    static void Install(TutorialGate* gate) { s_Current = gate; }
    // IsHoldingGunCards of the installed gate; false without one.
    static bool HoldsGunCards() { return s_Current != nullptr && s_Current->IsHoldingGunCards(); }

    // While the upgrade tutorial waits for its level-up the gun cards stay up.
    virtual bool IsHoldingGunCards() const = 0;
    // Whether the big-gun tutorial still has to run and can: the start-up locks the input for it.
    virtual bool IsWaitingBigGunTutorial() const = 0;
    // After a won wave raised the level: the tutorial that belongs to the new level, if any.
    virtual void CheckShowTutorial() = 0;

protected:
    ~TutorialGate() = default;

private:
    static TutorialGate* s_Current;
};

}  // namespace korvanta
