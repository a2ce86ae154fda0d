/*
 * Asks the profile manager anew on each call and keeps no pointer, so callers get the profile that
 * is current then.
 */
#include "board/board_profile.h"

#include "profile/player_profile.h"
#include "profile/profile_manager.h"

namespace korvanta {

PlayerProfile* BoardProfile::Get() {
    return ProfileManager::MyProfile();
}

int BoardProfile::CurrentLevel() {
    const PlayerProfile* profile = Get();
    return profile != nullptr ? profile->wave : 1;
}

}  // namespace korvanta
