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

// A timed routine: a C++20 coroutine owned by a Behaviour.
//
//     Routine Blink(Behaviour& self) {
//         for (;;) { co_await Wait(0.5f); ... co_await EndOfFrame(); }
//     }
//     behaviour.StartRoutine(Blink(behaviour));
//
// Waits: Wait(seconds) on the scaled clock, WaitRealtime(seconds) on the unscaled
// clock, NextFrame(), EndOfFrame(), Until(predicate), and co_await another Routine
// (it runs as a nested step; the caller resumes when it ends). A wait begun in one frame
// never ends in that same frame, except EndOfFrame, which ends at the end-of-frame phase
// of the frame it was begun in (or of the next frame when begun inside that phase).
class Routine {
public:
    enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, Until, Nested };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitUntil = 0.0;
        std::uint64_t waitFrame = 0;
        std::function<bool()> predicate;
        std::coroutine_handle<promise_type> nested;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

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
    void await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

private:
    Handle m_Handle;
};

// Resumes after the given seconds of scaled time (FrameClock::Time()). Copyable, so a
// wait of one length can be created once and shared.
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes after the given seconds of unscaled time (FrameClock::RealTime()).
struct WaitSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the routines phase of the next frame.
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the end-of-frame phase; at most once per frame.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the first routines phase (from the next frame on) where the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitSeconds Wait(float seconds) { return WaitSeconds{seconds}; }
inline WaitSecondsRealtime WaitRealtime(float seconds) { return WaitSecondsRealtime{seconds}; }
inline WaitNextFrame NextFrame() { return {}; }
inline WaitEndOfFrame EndOfFrame() { return {}; }
inline WaitUntil Until(std::function<bool()> predicate) { return WaitUntil{std::move(predicate)}; }

}  // namespace korvanta
