#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/routine.h"

namespace korvanta {

class Behaviour;

// Runs the routines of all behaviours. Behaviour::StartRoutine and friends are the way in;
// the frame loop calls RunWaits (routines phase) and RunEndOfFrame (end-of-frame phase).
//
// A stopped routine is gone for good: its coroutine is destroyed and never resumed again.
// A routine that stops itself (directly, or by deactivating or destroying its own object)
// finishes the step it is in; it is destroyed when it next waits or ends.
class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    // Routines of owner that have not ended.
    int CountOf(const Behaviour& owner) const;

    // Resumes every routine whose timed, next-frame or until wait is over, each once.
    void RunWaits();
    // Resumes every routine waiting for the end of this frame, each once.
    void RunEndOfFrame();

    // The routine being resumed now passes its wait and nested steps here.
    void BeginWait(WaitKind kind, float seconds, std::function<bool()> predicate);
    void SetCurrentStep(std::coroutine_handle<> step);

    // Destroys every routine (none resumes again).
    void Reset();

private:
    struct Entry {
        std::uint64_t id = 0;
        const Behaviour* owner = nullptr;
        Routine::Handle root;
        std::coroutine_handle<> step;  // the innermost nested routine, where waits happen
        WaitKind kind = WaitKind::NextFrame;
        double until = 0.0;
        std::uint64_t frame = 0;  // the frame the wait began in (end of frame: the frame it ends in)
        std::function<bool()> predicate;
        bool running = false;
        bool stopped = false;
    };

    bool IsDue(const Entry& entry, bool endOfFrame) const;
    void Resume(Entry& entry);
    void Finish(Entry& entry);
    // A routine that ended on an exception is logged and dropped; the frame goes on.
    void Report(const Entry& entry) const;
    void RunDue(bool endOfFrame);
    void Compact();

    std::vector<std::unique_ptr<Entry>> m_Entries;
    Entry* m_Current = nullptr;
    bool m_InEndOfFrame = false;
    int m_Iterating = 0;
    std::uint64_t m_NextId = 1;
};

}  // namespace korvanta
