#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace korvanta {

// Names one running routine (or repeating call) so it can be stopped. 0 is "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A timed routine: a C++20 coroutine owned by a Behaviour (see routine_scheduler.h).
//
//     Routine Blink(Behaviour& self) {
//         for (;;) { co_await Wait(0.5f); ... co_await EndOfFrame(); }
//     }
//     behaviour.StartRoutine(Blink(behaviour));
//
// Waits: Wait(seconds) on the scaled clock, WaitRealtime(seconds) on the unscaled clock,
// NextFrame(), EndOfFrame(), Until(predicate), and co_await another Routine (it runs as a
// nested step at once; the caller goes on when it ends). A wait begun in one frame never
// ends in that same frame, except EndOfFrame, which ends at the end-of-frame phase of the
// frame it was begun in (or of the next frame when begun inside that phase).
// A routine does nothing until it is started: the waits only work inside started routines.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        std::exception_ptr error;

        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle done) const noexcept;
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(m_Handle); }
    // Gives the coroutine away (the scheduler owns it from then on).
    Handle Release() { return std::exchange(m_Handle, {}); }

    // Awaiting a routine runs it as a nested step of the caller.
    bool await_ready() const noexcept { return !m_Handle; }
    std::coroutine_handle<> await_suspend(Handle caller) const noexcept;
    // Passes on what the nested routine threw.
    void await_resume() const;

private:
    Handle m_Handle;
};

// What a suspended routine waits for.
enum class WaitKind { Seconds, Realtime, NextFrame, EndOfFrame, Until };

namespace routine_detail {
// Records the wait of the routine being resumed now.
void BeginWait(WaitKind kind, float seconds, std::function<bool()> predicate);
}  // namespace routine_detail

// Resumes after the given seconds of scaled time (FrameClock::Time()). Copyable, so a
// wait of one length can be made once and shared.
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { routine_detail::BeginWait(WaitKind::Seconds, seconds, {}); }
    void await_resume() const noexcept {}
};

// Resumes after the given seconds of unscaled time (FrameClock::RealTime()).
struct WaitSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { routine_detail::BeginWait(WaitKind::Realtime, seconds, {}); }
    void await_resume() const noexcept {}
};

// Resumes at the routines phase of the next frame.
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { routine_detail::BeginWait(WaitKind::NextFrame, 0.0f, {}); }
    void await_resume() const noexcept {}
};

// Resumes at the end-of-frame phase; at most once per frame.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { routine_detail::BeginWait(WaitKind::EndOfFrame, 0.0f, {}); }
    void await_resume() const noexcept {}
};

// Resumes at the first routines phase (from the next frame on) where the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { routine_detail::BeginWait(WaitKind::Until, 0.0f, predicate); }
    void await_resume() const noexcept {}
};

inline WaitSeconds Wait(float seconds) { return WaitSeconds{seconds}; }
inline WaitSecondsRealtime WaitRealtime(float seconds) { return WaitSecondsRealtime{seconds}; }
inline WaitNextFrame NextFrame() { return {}; }
inline WaitEndOfFrame EndOfFrame() { return {}; }
inline WaitUntil Until(std::function<bool()> predicate) { return WaitUntil{std::move(predicate)}; }

}  // namespace korvanta
