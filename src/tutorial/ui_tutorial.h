#pragma once

#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"
#include "tutorial/tutorial_type.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Button;
class GameObject;
class PanelIngame;
class Spawner;

// The base of the tutorial overlays. Each kind runs its own steps in OnBehavior; SetStep
// writes the step into the kind's preference, so a step of 1 or more marks the tutorial as
// good as passed should the app close there. While HoldsWave() the wave spawner is kept
// still every frame (its wait for the next wave is scheduled only after the won wave that
// started the tutorial has been reported). Removing the overlay always resumes the game.
class UITutorial : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UITutorial>& type);
    int m_Step = 0;
    TutorialType m_TutorialType = TutorialType::NONE;

    virtual void StartTutorial();
    virtual void SetStep(int step);
    virtual void OnBehavior() {}
    // The button the hand points at now, nullptr when it points at the board.
    virtual Button* PointedButton() const { return nullptr; }
    // The drag the tutorial waits for now, from a piece to where it goes, in world points;
    // false when it waits for none.
    virtual bool NextMove(Vec2& /*from*/, Vec2& /*to*/) const { return false; }

    void OnFrame() override;
    void OnDestroyed() override;

protected:
    // Pauses the game and keeps the spawner from starting a wave until Release.
    void HoldWave();
    void Release();
    // Passes the tutorial, resumes the game and removes the overlay.
    void Finish();
    // Lets the held wave go, starts the level's wave once, then finishes.
    void FinishWithNewWave();
    static void PointAt(GameObject* hand, Vec2 world);
    // The overlay goes above the popups shown since it came (it points into one of them).
    void BringToFront();
    // The point of the button's rectangle at that share of its width and height (the centre
    // by default).
    static Vec2 ButtonPosition(const Button* button, Vec2 share = {0.5f, 0.5f});
    static PanelIngame* Panel();

private:
    static void StopSpawner();
    bool m_HoldingWave = false;
    bool m_Finished = false;
};

}  // namespace korvanta
