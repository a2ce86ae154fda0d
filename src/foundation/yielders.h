#pragma once

#include "platform/routine.h"

namespace korvanta {

// Shared wait objects for routines: one wait per distinct duration, created on its first
// request and handed out from then on (co_await Yielders::Get(1.5f)).
class Yielders {
public:
    static const WaitSeconds& Get(float seconds);
    static const WaitEndOfFrame& EndOfFrame();

    // How many distinct durations are cached.
    static std::size_t CachedCount();
    // Forgets the cached waits.
    static void ResetForTests();
};

}  // namespace korvanta
