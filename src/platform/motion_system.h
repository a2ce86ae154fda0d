#pragma once

#include "platform/engine.h"

namespace korvanta {

// Runs the animators and tweens in the animation phase of every frame and reports trigger
// contacts in the contact phase. It installs itself on the first use of Physics2D, Tweens
// or an Animator, so nothing has to remember to add it.
class MotionSystem : public FrameSystem {
public:
    static void Install();
    void RunPhase(FramePhase phase) override;
};

}  // namespace korvanta
