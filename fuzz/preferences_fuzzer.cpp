// The preferences file with any bytes in it, read, then changed and written.
#include <fstream>

#include "fuzz_setup.h"
#include "platform/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = korvanta::FuzzDataFolder() + "/prefs.json";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    korvanta::Preferences preferences(path);
    (void)preferences.GetInt("gold", 0);
    (void)preferences.GetString("gold", "");
    preferences.SetInt("fuzz", static_cast<int>(size));
    return 0;
}
