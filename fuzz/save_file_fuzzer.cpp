// The save file's bytes (UTF-16 cipher text), deciphered and read as the profile.
#include "fuzz_setup.h"
#include "profile/player_profile.h"
#include "profile/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korvanta::FuzzDataFolder();
    const korvanta::Bytes bytes(data, data + size);
    const std::string text = korvanta::SaveFile::Decode(bytes);
    if (!text.empty()) (void)korvanta::PlayerProfile::FromJsonString(text);
    return 0;
}
