/*
 * Drives animators, tweens and trigger contacts from two engine phases. Install builds one system
 * on its first call and adds it to the engine once per phase; later calls change nothing. RunPhase
 * picks the work by phase and does nothing for others.
 */
#include "platform/motion_system.h"

#include "platform/animator.h"
#include "platform/frame_clock.h"
#include "platform/physics_2d.h"
#include "platform/tweens.h"

namespace korvanta {

void MotionSystem::Install() {
    // Never destroyed: the engine may outlive any static at exit.
    static MotionSystem* system = [] {
        auto* s = new MotionSystem();
        Engine::Instance().AddSystem(FramePhase::Animation, *s);
        Engine::Instance().AddSystem(FramePhase::Contacts, *s);
        return s;
    }();
    (void)system;
}

void MotionSystem::RunPhase(FramePhase phase) {
    const FrameClock& clock = FrameClock::Instance();
    if (phase == FramePhase::Animation) {
        Animator::AdvanceAll(clock.DeltaTime(), clock.UnscaledDeltaTime());
        Tweens::Instance().Advance(clock.DeltaTime(), clock.UnscaledDeltaTime());
    } else if (phase == FramePhase::Contacts) {
        Physics2D::Instance().ReportContacts();
    }
}

}  // namespace korvanta
