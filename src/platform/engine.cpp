/*
 * Runs a frame as a fixed sequence of phases over the singletons for objects, routines, scenes,
 * input and time. RunFrame does the engine's own work of a phase and then lets RunSystems call the
 * systems registered for it. Registration replaces a phase's list instead of editing it, so
 * systems may be added or removed while a phase runs. Nothing here locks, so frames and
 * registration belong on one thread.
 */
#include "platform/engine.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/object_world.h"
#include "platform/routine_scheduler.h"
#include "platform/scene_manager.h"

namespace korvanta {

FrameSystem::~FrameSystem() { Engine::Instance().RemoveSystem(*this); }

Engine& Engine::Instance() {
    static auto* engine = new Engine;  // outlives every system at exit
    return *engine;
}

void Engine::AddSystem(FramePhase phase, FrameSystem& system) {
    std::shared_ptr<const SystemList>& list = m_Systems[static_cast<std::size_t>(phase)];
    // Works on a copy, as RunSystems may be walking the current list at this moment.
    SystemList systems = list != nullptr ? *list : SystemList{};
    if (std::find(systems.begin(), systems.end(), &system) != systems.end()) return;
    systems.push_back(&system);
    list = std::make_shared<const SystemList>(std::move(systems));
}

void Engine::RemoveSystem(const FrameSystem& system) {
    for (std::shared_ptr<const SystemList>& list : m_Systems) {
        // Phases without this system keep the list they have; only the others get a new one.
        if (list == nullptr || std::find(list->begin(), list->end(), &system) == list->end()) continue;
        SystemList systems = *list;
        std::erase(systems, &system);
        list = std::make_shared<const SystemList>(std::move(systems));
    }
}

void Engine::RunSystems(FramePhase phase) {
    m_Phase = static_cast<int>(phase);
    // Holding the pointer keeps this list alive through the loop even when a system causes it to
    // be replaced. The replacement counts from the next run of the phase.
    const std::shared_ptr<const SystemList> systems = m_Systems[static_cast<std::size_t>(phase)];
    if (systems == nullptr) return;
    for (FrameSystem* system : *systems) system->RunPhase(phase);
}

bool Engine::RunFrame(float dt) {
    ObjectWorld& world = ObjectWorld::Instance();
    RoutineScheduler& routines = RoutineScheduler::Instance();
    FrameClock::Instance().BeginFrame(dt);

    // Set ahead of the engine's own work, so that CurrentPhase() is already right there;
    // RunSystems sets it again only afterwards.
    m_Phase = static_cast<int>(FramePhase::Input);
    // Without a backend there are no events to poll and the frame never asks to stop. The answer
    // is held back until the frame has run to its end.
    const bool keepRunning = m_Backend == nullptr || m_Backend->PollInput();
    Input::Instance().BeginFrame();
    RunSystems(FramePhase::Input);

    m_Phase = static_cast<int>(FramePhase::FirstFrame);
    SceneManager::Instance().Advance();
    world.RunFirstFrameCalls();
    RunSystems(FramePhase::FirstFrame);

    m_Phase = static_cast<int>(FramePhase::EveryFrame);
    world.RunFrameCalls();
    RunSystems(FramePhase::EveryFrame);

    m_Phase = static_cast<int>(FramePhase::Routines);
    routines.RunWaits();
    RunSystems(FramePhase::Routines);

    RunSystems(FramePhase::Animation);
    RunSystems(FramePhase::Contacts);

    RunSystems(FramePhase::Draw);
    if (m_Backend != nullptr) m_Backend->Present();

    m_Phase = static_cast<int>(FramePhase::EndOfFrame);
    routines.RunEndOfFrame();
    RunSystems(FramePhase::EndOfFrame);

    m_Phase = static_cast<int>(FramePhase::Destruction);
    world.RunDestructions();
    RunSystems(FramePhase::Destruction);
    SceneManager::Instance().FreeUnloaded();
    m_Phase = -1;
    return keepRunning;
}

void Engine::SetAppPaused(bool paused) { ObjectWorld::Instance().DeliverAppPause(paused); }

// No further frame may follow, so the destructions the quit calls ask for are run here. The
// systems of the Destruction phase are not called.
void Engine::Quit() {
    ObjectWorld::Instance().DeliverAppQuit();
    ObjectWorld::Instance().RunDestructions();
    SceneManager::Instance().FreeUnloaded();
}

}  // namespace korvanta
