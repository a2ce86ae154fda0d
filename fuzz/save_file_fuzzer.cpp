// The save file's bytes (UTF-16 cipher text), deciphered and read as the profile; and the
// same bytes, when they are UTF-8, taken as a text to save, which must decipher back to itself.
#include <cstdlib>

#include "fuzz_setup.h"
#include "platform/text_encoding.h"
#include "profile/player_profile.h"
#include "profile/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korvanta::FuzzDataFolder();
    const korvanta::Bytes bytes(data, data + size);
    const std::string text = korvanta::SaveFile::Decode(bytes);
    if (!text.empty()) (void)korvanta::PlayerProfile::FromJsonString(text);
    const std::string saved = korvanta::FuzzText(data, size);
    if (korvanta::TextEncoding::IsValidUtf8(saved) &&
        korvanta::SaveFile::Decode(korvanta::SaveFile::Encode(saved)) != saved) {
        std::abort();
    }
    return 0;
}
