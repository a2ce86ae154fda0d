#pragma once

#include <deque>

#include "platform/math_types.h"

namespace korvanta {

class Button;

// Plays a headless player's gestures through Input at screen positions, as a person's
// finger would: a tap presses and releases within one frame, a drag presses on its start,
// moves halfway, moves onto its end and releases there, one step a frame.
class GesturePlayer {
public:
    static Vec2 ScreenOfWorld(Vec2 world);
    // The screen point of a button's middle when a press there reaches it.
    static bool ButtonScreenPoint(const Button& button, Vec2& screen);
    // Whether the button is shown, can be pressed and nothing covers its middle.
    static bool IsReachable(const Button& button, Vec2& screen);

    static void Tap(Vec2 screen);
    // Plays the drag's first step at once, the others on the next calls of PlayNextStep.
    void Drag(Vec2 fromWorld, Vec2 toWorld);
    // Plays the next waiting step; false when none waits.
    bool PlayNextStep();

private:
    enum class StepKind { PRESS, MOVE, RELEASE };
    struct Step {
        StepKind kind;
        Vec2 screen;
    };

    std::deque<Step> m_Steps;
};

}  // namespace korvanta
