#include "foundation/game_pause.h"

#include "platform/process_state.h"

namespace korvanta {

bool GamePause::s_Paused = false;

namespace {
// Registered once for the whole process; runs on every ResetAllProcessState().
const bool kResetRegistered = (RegisterProcessReset([] { GamePause::ResetForTests(); }), true);
}  // namespace

}  // namespace korvanta
