#pragma once

#include "platform/local_date_time.h"

namespace korvanta {

// The device's local wall clock (local time, not UTC) that boosts, refills and offline income
// compare against. The real clock can be shifted (--clock-offset SECONDS); tests fix it and
// move it by hand. Safe from any thread.
class WallClock {
public:
    static LocalDateTime Now();

    // Shifts the real clock by seconds (may be negative). Ignored while the clock is fixed.
    static void SetOffsetSeconds(double seconds);
    // Stops the clock at time; Now() returns it until Advance or ResetForTests.
    static void SetFixed(const LocalDateTime& time);
    // Moves the clock forward (negative: back): a fixed clock moves its fixed time, the real
    // clock grows its offset.
    static void Advance(double seconds);

    // The real clock again, no offset.
    static void ResetForTests();
};

}  // namespace korvanta
