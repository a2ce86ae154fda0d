#pragma once

#include "game/gesture_player.h"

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

private:
    // Starts the gesture the tutorial waits for; false when it leaves the player free.
    bool Think(const UITutorial& tutorial);
    static bool IsLeftToThePlayer(const UITutorial& tutorial);
    static void TapButton(const Button& button);
    static bool TapRoad();

    GesturePlayer m_Gestures;
    float m_ThinkTime = 0.0f;
    bool m_HasHands = false;
};

}  // namespace korvanta
