/*
 * Forwards behaviour state changes to the object world and routines to the scheduler. Repeating
 * calls are ordinary routines built by Repeat, so they start and stop by the same rules.
 */
#include "platform/component.h"

#include "platform/game_object.h"
#include "platform/object_world.h"
#include "platform/routine_scheduler.h"

namespace korvanta {

namespace {

// The parameters are taken by value so that the coroutine keeps its own fn across waits; a
// reference would dangle once StartRepeating returns.
Routine Repeat(std::function<void()> fn, float firstDelay, float period) {
    co_await Wait(firstDelay);
    for (;;) {
        fn();
        if (period <= 0.0f) co_return;
        co_await Wait(period);
    }
}

}  // namespace

Transform& Component::transform() const { return m_GameObject->transform(); }

bool Component::IsDestroying() const { return m_GameObject->IsDestroying(); }

Behaviour::~Behaviour() {
    if (m_StartedRoutines) RoutineScheduler::Instance().StopAll(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    // The flag changes before the world is told, so code reached from that call already reads the
    // new value.
    m_Enabled = enabled;
    ObjectWorld::Instance().SetBehaviourEnabled(*this, enabled);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject().IsActiveInHierarchy()) return {};
    m_StartedRoutines = true;
    return RoutineScheduler::Instance().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { RoutineScheduler::Instance().Stop(handle); }

void Behaviour::StopAllRoutines() {
    if (m_StartedRoutines) RoutineScheduler::Instance().StopAll(*this);
}

RoutineHandle Behaviour::StartRepeating(std::function<void()> fn, float firstDelay, float period) {
    return StartRoutine(Repeat(std::move(fn), firstDelay, period));
}

}  // namespace korvanta
