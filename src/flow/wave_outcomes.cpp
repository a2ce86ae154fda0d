/*
 * Counts reported wave outcomes and passes each to a single replaceable listener, if set.
 */
#include "flow/wave_outcomes.h"

#include "platform/process_state.h"

namespace korvanta {

namespace {
struct State {
    WaveOutcomes::Listener listener;
    int count = 0;
};
// Built on first use, whatever the static initialisation order.
State& Current() {
    static State state;
    return state;
}
const bool kResetRegistered = (RegisterProcessReset([] { WaveOutcomes::ResetForTests(); }), true);
}  // namespace

void WaveOutcomes::SetListener(Listener listener) { Current().listener = std::move(listener); }

void WaveOutcomes::Report(const WaveOutcome& outcome) {
    State& state = Current();
    // Raised before the call, so a listener reading Count() finds this outcome included.
    ++state.count;
    if (state.listener) state.listener(outcome);
}

int WaveOutcomes::Count() { return Current().count; }

void WaveOutcomes::ResetForTests() { Current() = State(); }

}  // namespace korvanta
