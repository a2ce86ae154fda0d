#pragma once

#include <string>

#include "platform/ref.h"
#include "tutorial/tutorial_type.h"

namespace korvanta {

class UITutorial;

// Decides when a tutorial starts and remembers which one runs. A tutorial is passed once
// its preference "key_tutorial_" + name holds 1; a passed one never shows again. Each
// overlay comes from "UI/Tutorial/UITutorial_" + name, under the main canvas; a kind whose
// overlay is missing is skipped with one log line and leaves the game running.
class TutorialManager {
public:
    static constexpr const char* kKeyPrefix = "key_tutorial_";
    static constexpr const char* kOverlayPrefix = "UI/Tutorial/UITutorial_";
    static constexpr const char* kMergeStepKey = "key_tutorial_merge_step";

    static TutorialManager& Instance();

    TutorialType m_TutorialType = TutorialType::NONE;
    Ref<UITutorial> m_CurrentTutorial;

    static std::string PreferenceKey(TutorialType tp);
    static std::string OverlayPath(TutorialType tp);

    bool IsPassTutorial(TutorialType tp) const;
    void PassTutorial(TutorialType tp);
    // After a won wave raised the level: the merge tutorial at level 2, the upgrade one at 3.
    // It also frees the player's hand should the big-gun tutorial still hold it.
    void CheckShowTutorial();
    // The first enemy near the road: the big-gun tutorial. Other kinds are ignored.
    void TriggerTutorial(TutorialType tt);
    // The running overlay's step, -1 when none runs.
    int GetTutorialStep() const;
    UITutorial* CurrentTutorial() const { return m_CurrentTutorial.Get(); }
    // While the upgrade tutorial waits for its level-up the gun cards stay up.
    bool IsHoldingGunCards() const;
    // Whether the big-gun tutorial still has to run and can: the start-up locks the input for it.
    bool IsWaitingBigGunTutorial() const;

    static void ResetForTests();

private:
    // The overlay of the kind under the main canvas, started; false (logged) without one.
    bool StartOverlay(TutorialType tp);
};

}  // namespace korvanta
