#include "board/board_profile.h"

#include "platform/process_state.h"
#include "profile/player_profile.h"

namespace korvanta {
namespace {

PlayerProfile*& Slot() {
    static PlayerProfile* profile = nullptr;
    static const bool registered = (RegisterProcessReset([] { profile = nullptr; }), true);
    (void)registered;
    return profile;
}

}  // namespace

PlayerProfile* BoardProfile::Get() {
    return Slot();
}

void BoardProfile::Set(PlayerProfile* profile) {
    Slot() = profile;
}

int BoardProfile::CurrentLevel() {
    const PlayerProfile* profile = Get();
    return profile != nullptr ? profile->wave : 1;
}

}  // namespace korvanta
