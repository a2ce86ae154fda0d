#pragma once

#include <functional>

namespace korvanta {

// How one wave ended: its number and whether it was won.
struct WaveOutcome {
    int wave = 0;
    bool won = false;
};

// Where the spawner reports the one outcome of every wave; a run that plays a set number of
// waves, or prints them, listens here.
class WaveOutcomes {
public:
    using Listener = std::function<void(const WaveOutcome&)>;

    static void SetListener(Listener listener);
    static void Report(const WaveOutcome& outcome);
    // Outcomes reported so far.
    static int Count();

    static void ResetForTests();
};

}  // namespace korvanta
