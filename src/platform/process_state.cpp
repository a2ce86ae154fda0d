/*
 * Resets the engine's own singletons by name, then runs the functions other modules have
 * registered, in the order they were added.
 */
#include "platform/process_state.h"

#include <vector>

#include "platform/engine_object.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/object_world.h"
#include "platform/routine_scheduler.h"
#include "platform/scene_manager.h"

namespace korvanta {

namespace {

std::vector<std::function<void()>>& Resets() {
    // Created on first use and never deleted, so modules can register during static initialisation
    // and the list outlives other statics at exit.
    static auto* resets = new std::vector<std::function<void()>>;
    return *resets;
}

}  // namespace

void RegisterProcessReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetAllProcessState() {
    ObjectWorld::Instance().Reset();
    RoutineScheduler::Instance().Reset();
    SceneManager::Instance().Reset();
    FrameClock::Instance().Reset();
    Input::Instance().ResetForTests();
    EngineObject::ResetIdCounter();
    // Index by number: a reset may register another on its first use.
    for (std::size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}  // namespace korvanta
