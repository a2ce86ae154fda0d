// The profile's JSON text, read both ways the game reads it, and written back.
#include "fuzz_setup.h"
#include "profile/player_profile.h"
#include "profile/profile_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korvanta::FuzzDataFolder();
    const std::string text = korvanta::FuzzText(data, size);
    const korvanta::ProfileJsonRead read = korvanta::ProfileJson::Read(text);
    if (read.ok) (void)korvanta::ProfileJson::Write(read.profile);
    if (const auto profile = korvanta::PlayerProfile::FromJsonString(text)) {
        (void)korvanta::ProfileJson::Write(*profile);
    }
    return 0;
}
