/*
 * Tells the local time, either as a fixed moment or as the system clock plus an offset. Both live
 * in one shared state, and the public methods hold its mutex for their whole body, so a read
 * cannot fall into the middle of a change. A fixed time wins over the offset.
 */
#include "platform/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>

#include "platform/process_state.h"

namespace korvanta {
namespace {

struct ClockState {
    std::mutex mutex;
    double offsetSeconds = 0;
    // Empty while the real clock runs.
    std::optional<LocalDateTime> fixed;
};

ClockState& State() {
    static ClockState state;
    // The comma expression makes the registration a static initializer, so it happens once however
    // often State() is called.
    static const bool registered = (RegisterProcessReset([] { WallClock::ResetForTests(); }), true);
    (void)registered;
    return state;
}

LocalDateTime SystemLocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Calendar fields carry whole seconds, so the fraction is kept apart and added back at the
    // end: a quarter second is 250000 here and 0.25 in AddSeconds.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            now - std::chrono::system_clock::from_time_t(seconds))
                            .count();
    std::tm local {};
    // Fills a buffer of our own, unlike localtime, whose result is shared between threads.
    localtime_r(&seconds, &local);
    // A leap second (tm_sec 60) is read as the last second of its minute.
    const std::optional<LocalDateTime> wholeSeconds = LocalDateTime::FromParts(
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));
    return wholeSeconds.value_or(LocalDateTime::MinValue()).AddSeconds(static_cast<double>(micros) / 1e6);
}

}  // namespace

LocalDateTime WallClock::Now() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.fixed) {
        return *state.fixed;
    }
    return SystemLocalNow().AddSeconds(state.offsetSeconds);
}

void WallClock::SetOffsetSeconds(double seconds) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.offsetSeconds = seconds;
}

void WallClock::SetFixed(const LocalDateTime& time) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.fixed = time;
}

void WallClock::Advance(double seconds) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.fixed) {
        state.fixed = state.fixed->AddSeconds(seconds);
    } else {
        // With an offset of 60, Advance(-90) leaves -30.
        state.offsetSeconds += seconds;
    }
}

void WallClock::ResetForTests() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.offsetSeconds = 0;
    state.fixed.reset();
}

}  // namespace korvanta
