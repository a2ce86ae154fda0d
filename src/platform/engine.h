#pragma once

#include <array>
#include <memory>
#include <vector>

namespace korvanta {

class Backend;

// One frame, in this order (Engine::RunFrame):
//  1. Input      the backend hands over this frame's events; Input applies them (a press
//                and a release inside one frame are both seen); input systems run.
//  2. FirstFrame background scene loads advance (scene_manager.h); then the first-frame
//                calls of behaviours that became live since the last frame, in the order
//                they became live (creation order).
//  3. EveryFrame the every-frame calls of live behaviours, in the order they became live.
//                Behaviours that became live during this phase wait for the next frame.
//  4. Routines   routines whose wait is over resume, each once (routine_scheduler.h).
//  5. Animation  animators and tweens advance and call their events (systems).
//  6. Contacts   trigger contacts are reported (systems).
//  7. Draw       drawing (systems), then the backend presents the frame.
//  8. EndOfFrame routines waiting for the end of the frame resume, each at most once.
//  9. Destruction objects asked to be destroyed during the frame are destroyed: disabled
//                and destroyed calls, then they are gone (their Ref<T> handles go null).
// The frame clock (frame_clock.h) advances before phase 1. Within a phase the engine's own
// work runs first, then the systems of that phase in the order they were added.
enum class FramePhase { Input, FirstFrame, EveryFrame, Routines, Animation, Contacts, Draw, EndOfFrame, Destruction };
constexpr int kFramePhaseCount = 9;

// A piece of the engine that does its work in one or more phases of the frame (input,
// animation, physics, drawing). Add it with Engine::AddSystem; it is removed by its
// destructor. Registrations are configuration: ResetAllProcessState keeps them, so a
// system keeps its own per-run state resettable (process_state.h).
class FrameSystem {
public:
    FrameSystem() = default;
    FrameSystem(const FrameSystem&) = delete;
    FrameSystem& operator=(const FrameSystem&) = delete;
    virtual ~FrameSystem();
    virtual void RunPhase(FramePhase phase) = 0;
};

// Runs frames: the clock, the phases above, the app pause and quit hooks.
class Engine {
public:
    static Engine& Instance();

    // Adds the system to a phase (once per phase; adding it again does nothing).
    void AddSystem(FramePhase phase, FrameSystem& system);
    // Takes the system out of every phase.
    void RemoveSystem(const FrameSystem& system);

    // Where input comes from and frames go; nullptr (the default): nowhere.
    void SetBackend(Backend* backend) { m_Backend = backend; }

    // Runs one frame of dt unscaled seconds. Returns false once the backend reports that
    // the player asked to quit (the frame still runs to its end).
    bool RunFrame(float dt);
    // The application went to the background (true) or came back (false): every live
    // behaviour hears it.
    void SetAppPaused(bool paused);
    // The application ends: every live behaviour hears it, then pending destructions run.
    void Quit();

    // The phase running now (a FramePhase value), or -1 between frames.
    int CurrentPhase() const { return m_Phase; }

private:
    Engine() = default;
    void RunSystems(FramePhase phase);

    // Each phase's list is replaced, never changed, so a phase runs from the list it started
    // with (systems added or removed meanwhile) without copying it every frame.
    using SystemList = std::vector<FrameSystem*>;
    std::array<std::shared_ptr<const SystemList>, kFramePhaseCount> m_Systems;
    Backend* m_Backend = nullptr;
    int m_Phase = -1;
};

}  // namespace korvanta
