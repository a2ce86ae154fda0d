#pragma once

#include <deque>

#include "platform/math_types.h"

namespace korvanta {

class Button;
class UITutorial;

// Plays the running tutorial for a headless player through the same input a person uses:
// it taps the button the tutorial's hand points at, taps the road while the big-gun
// tutorial waits for shots, and drags the piece the tutorial waits for onto its target.
// A popup the tutorial did not open is left to the player, and so is the game when no
// tutorial runs.
class TutorialFollower {
public:
    static constexpr float kThinkPeriod = 0.25f;  // seconds between looks at the tutorial

    // One frame of following: true while the tutorial has the player's hands, and the
    // player then does nothing else this frame.
    bool OnFrame();

    int Gestures() const { return m_Gestures; }

private:
    enum class StepKind { PRESS, MOVE, RELEASE };
    struct Step {
        StepKind kind;
        Vec2 screen;
    };

    // Starts the gesture the tutorial waits for; false when it leaves the player free.
    bool Think(const UITutorial& tutorial);
    static bool IsLeftToThePlayer(const UITutorial& tutorial);
    void TapButton(const Button& button);
    bool TapRoad();
    void Tap(Vec2 screen);
    void Drag(Vec2 fromWorld, Vec2 toWorld);
    void PlayNextStep();

    std::deque<Step> m_Steps;
    float m_ThinkTime = 0.0f;
    bool m_HasHands = false;
    int m_Gestures = 0;
};

}  // namespace korvanta
