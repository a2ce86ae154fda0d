/*
 * Keeps wait objects in a process-wide map keyed by duration, so repeated requests for one
 * duration return the same object until a process reset empties the map.
 */
#include "foundation/yielders.h"

#include <unordered_map>

#include "platform/process_state.h"

namespace korvanta {

namespace {

std::unordered_map<float, WaitSeconds>& TimeInterval() {
    static std::unordered_map<float, WaitSeconds> _timeInterval = [] {
        std::unordered_map<float, WaitSeconds> waits;
        waits.reserve(100);
        return waits;
    }();
    return _timeInterval;
}

const bool kResetRegistered = (RegisterProcessReset([] { Yielders::ResetForTests(); }), true);

}  // namespace

const WaitSeconds& Yielders::Get(float seconds) {
    // An existing entry is left as it is, and rehashing does not move entries, so the returned
    // reference holds until the cache is cleared.
    return TimeInterval().try_emplace(seconds, WaitSeconds{seconds}).first->second;
}

const WaitEndOfFrame& Yielders::EndOfFrame() {
    static const WaitEndOfFrame _endOfFrame{};
    return _endOfFrame;
}

std::size_t Yielders::CachedCount() {
    return TimeInterval().size();
}

void Yielders::ResetForTests() {
    TimeInterval().clear();
}

}  // namespace korvanta
