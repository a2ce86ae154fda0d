#include "foundation/game_pause.h"

#include "platform/process_state.h"

namespace korvanta {

std::set<const void*>& GamePause::Holders() {
    static std::set<const void*> holders;
    return holders;
}

namespace {
// Registered once for the whole process; runs on every ResetAllProcessState().
const bool kResetRegistered = (RegisterProcessReset([] { GamePause::ResetForTests(); }), true);
}  // namespace

}  // namespace korvanta
