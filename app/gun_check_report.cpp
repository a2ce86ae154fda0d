/*
 * Logs a fingerprint and a gun count for each profile load and save. StartGunCheckReport installs
 * two listeners in the profile manager, which pass in the JSON text; equal MD5 values in two lines
 * mean the same text was stored and read back.
 */
#include "gun_check_report.h"

#include <cstdio>
#include <string>

#include "board/gun_count_check.h"
#include "platform/crypto.h"
#include "platform/log.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"

namespace korvanta {

namespace {

// Two digits per byte, with a leading zero, so 10 becomes 0a and the result has 32 characters. The
// third char of the buffer holds the terminator.
std::string Md5Hex(const std::string& text) {
    std::string hex;
    for (const std::uint8_t byte : Crypto::Md5(text)) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

std::size_t SavedPieces() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr ? profile->GetCellData().size() : 0;
}

}  // namespace

// Replaces the profile manager's listeners, so it belongs before the first load that should be
// logged.
void StartGunCheckReport() {
    GunCountCheck::SetEnabled(true);
    ProfileManager::SetListeners(
        {[](const std::string& source, const std::string& text) {
             Log::Write("Profile loaded from " + source + " md5=" + Md5Hex(text) +
                        " guns=" + std::to_string(SavedPieces()));
         },
         [](const std::string& text) {
             GunCountCheck::CheckSavedBoard("at a save");
             // Without a board in play there is nothing live to count, so the pieces stored in the
             // profile are used.
             const std::size_t guns = GunCountCheck::IsBoardInPlay() ? GunCountCheck::InPlay().size() : SavedPieces();
             Log::Write("Profile saved md5=" + Md5Hex(text) + " guns=" + std::to_string(guns));
         }});
}

}  // namespace korvanta
