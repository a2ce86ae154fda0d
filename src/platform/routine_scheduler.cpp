/*
 * Drives timed coroutines frame by frame. Start resumes a routine at once; a wait inside it
 * reaches BeginWait, which records the condition in the entry m_Current points to, and RunWaits or
 * RunEndOfFrame resumes the entries that are due. Each entry keeps its root coroutine and the step
 * to resume, which moves inwards on awaiting a nested Routine and back out when that ends. Entries
 * are erased only while no pass or step is active, since routines may start and stop others.
 */
#include "platform/routine_scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/component.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace korvanta {

// ---- Routine ----

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = std::exchange(o.m_Handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) const noexcept {
    m_Handle.promise().continuation = caller;
    RoutineScheduler::Instance().SetCurrentStep(m_Handle);
    // Returning the handle transfers control straight into the nested routine, without a further
    // resume() call on the stack.
    return m_Handle;
}

void Routine::await_resume() const {
    // The error stays in the nested promise until here, so it surfaces at the caller's co_await
    // and can be caught there.
    if (m_Handle && m_Handle.promise().error) std::rethrow_exception(m_Handle.promise().error);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle done) const noexcept {
    const std::coroutine_handle<> next = done.promise().continuation;
    // A root has no caller, so control goes back to Resume. The coroutine stays suspended at its
    // end, which lets Resume still read done() and the error.
    if (!next) return std::noop_coroutine();
    RoutineScheduler::Instance().SetCurrentStep(next);
    return next;
}

void routine_detail::BeginWait(WaitKind kind, float seconds, std::function<bool()> predicate) {
    RoutineScheduler::Instance().BeginWait(kind, seconds, std::move(predicate));
}

// ---- RoutineScheduler ----

RoutineScheduler& RoutineScheduler::Instance() {
    static auto* scheduler = new RoutineScheduler;  // outlives every object at exit
    return *scheduler;
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.IsValid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = m_NextId++;
    entry->owner = &owner;
    entry->root = routine.Release();
    entry->step = entry->root;
    Entry& started = *entry;
    m_Entries.push_back(std::move(entry));
    // Copied before the resume: a routine that ends in its first step may have its entry erased by
    // then.
    const RoutineHandle handle{started.id};
    Resume(started);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : m_Entries) {
        if (entry->id == handle.id && !entry->stopped) {
            // Leaves the entry in the list for a later Compact. A handle that is unknown or
            // already stopped changes nothing.
            Finish(*entry);
            return;
        }
    }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& entry : m_Entries) {
        if (entry->owner == &owner && !entry->stopped) Finish(*entry);
    }
    Compact();
}

int RoutineScheduler::CountOf(const Behaviour& owner) const {
    return static_cast<int>(std::count_if(m_Entries.begin(), m_Entries.end(),
                                          [&](const auto& e) { return e->owner == &owner && !e->stopped; }));
}

void RoutineScheduler::BeginWait(WaitKind kind, float seconds, std::function<bool()> predicate) {
    if (m_Current == nullptr) return;
    const FrameClock& clock = FrameClock::Instance();
    Entry& e = *m_Current;
    e.kind = kind;
    e.predicate = std::move(predicate);
    e.frame = clock.FrameCount();
    // Begun inside the end-of-frame phase of frame 10, the wait gets frame 11 and cannot end in
    // the same phase.
    if (kind == WaitKind::EndOfFrame && m_InEndOfFrame) ++e.frame;
    e.until = (kind == WaitKind::Realtime ? clock.RealTime() : clock.Time()) + seconds;
}

void RoutineScheduler::SetCurrentStep(std::coroutine_handle<> step) {
    if (m_Current != nullptr) m_Current->step = step;
}

bool RoutineScheduler::IsDue(const Entry& e, bool endOfFrame) const {
    // A running entry is skipped because resuming a coroutine that is not suspended is undefined.
    if (e.stopped || e.running) return false;
    const FrameClock& clock = FrameClock::Instance();
    const std::uint64_t frame = clock.FrameCount();
    if (endOfFrame) return e.kind == WaitKind::EndOfFrame && frame >= e.frame;
    // Even a wait of zero seconds begun in frame 10 is due in frame 11 at the earliest.
    if (e.kind == WaitKind::EndOfFrame || frame <= e.frame) return false;
    switch (e.kind) {
        case WaitKind::Seconds: return clock.Time() >= e.until;
        case WaitKind::Realtime: return clock.RealTime() >= e.until;
        case WaitKind::Until: return !e.predicate || e.predicate();
        default: return true;
    }
}

void RoutineScheduler::Resume(Entry& entry) {
    // A routine can start another during its step, which nests this call; restoring the outer
    // entry keeps the outer routine's next wait from being lost.
    Entry* const outer = m_Current;
    m_Current = &entry;
    entry.running = true;
    entry.step.resume();
    entry.running = false;
    m_Current = outer;
    if (entry.stopped || entry.root.done()) {
        // The error lives in the promise, so it has to be reported before Finish destroys the
        // coroutine.
        if (entry.root.done() && entry.root.promise().error) Report(entry);
        Finish(entry);
        // May free the entry, so nothing here may touch it afterwards.
        Compact();
    }
}

void RoutineScheduler::Report(const Entry& entry) const {
    std::string what = "unknown error";
    try {
        std::rethrow_exception(entry.root.promise().error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Warn("a routine of " + entry.owner->gameObject().name() + " ended on an error: " + what);
}

void RoutineScheduler::Finish(Entry& entry) {
    entry.stopped = true;
    // A coroutine cannot be destroyed while it executes; the mark makes Resume call Finish again
    // once the step returns.
    if (entry.running || !entry.root) return;  // ends after the step it is in
    entry.root.destroy();
    entry.root = {};
    entry.predicate = nullptr;
}

void RoutineScheduler::RunDue(bool endOfFrame) {
    ++m_Iterating;
    // Routines started during the pass land beyond this count: they have already run their first
    // step and wait for a later pass.
    const std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count && i < m_Entries.size(); ++i) {
        Entry& entry = *m_Entries[i];
        if (IsDue(entry, endOfFrame)) Resume(entry);
    }
    --m_Iterating;
    Compact();
}

void RoutineScheduler::RunWaits() { RunDue(false); }

void RoutineScheduler::RunEndOfFrame() {
    m_InEndOfFrame = true;
    RunDue(true);
    m_InEndOfFrame = false;
}

void RoutineScheduler::Compact() {
    // Erasing would shift the indexes RunDue is using or free an entry whose step is still on the
    // stack.
    if (m_Iterating > 0 || m_Current != nullptr) return;
    std::erase_if(m_Entries, [](const auto& e) { return e->stopped && !e->root; });
}

void RoutineScheduler::Reset() {
    for (auto& entry : m_Entries) {
        entry->running = false;
        Finish(*entry);
    }
    m_Entries.clear();
    m_Current = nullptr;
    m_InEndOfFrame = false;
    m_Iterating = 0;
    // Numbering restarts at 1 because 0 means no routine; handles from before a reset must not be
    // used after it.
    m_NextId = 1;
}

}  // namespace korvanta
