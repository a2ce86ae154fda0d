// The profile's JSON text, read both ways the game reads it, and written back: what is
// written reads back to the same profile, so a save never changes a player it keeps; and
// what loading makes of it is a profile loading would not repair again.
#include <cstdlib>

#include "fuzz_setup.h"
#include "profile/player_profile.h"
#include "profile/profile_field_check.h"
#include "profile/profile_json.h"
#include "profile/save_transfer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korvanta::FuzzDataFolder();
    const std::string text = korvanta::FuzzText(data, size);
    const korvanta::ProfileJsonRead read = korvanta::ProfileJson::Read(text);
    if (read.ok) {
        const std::string written = korvanta::ProfileJson::Write(read.profile);
        const korvanta::ProfileJsonRead again = korvanta::ProfileJson::Read(written);
        if (!again.ok || !again.problems.empty() || korvanta::ProfileJson::Write(again.profile) != written) std::abort();
        const auto repaired = korvanta::SaveTransfer::AsLoadingRepairsIt(text);
        korvanta::PlayerProfile loaded = korvanta::ProfileJson::Read(repaired->text).profile;
        if (!korvanta::ProfileFieldCheck::Repair(loaded).empty()) std::abort();
    }
    if (const auto profile = korvanta::PlayerProfile::FromJsonString(text)) {
        (void)korvanta::ProfileJson::Write(*profile);
    }
    return 0;
}
