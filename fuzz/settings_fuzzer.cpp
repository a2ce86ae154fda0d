// The settings file with any bytes in it, read, then every kind of value asked for.
#include <fstream>
#include <initializer_list>

#include "fuzz_setup.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = korvanta::FuzzDataFolder() + "/settings.json";
    {
        // The inner block closes the stream, so the bytes reach the disk before Settings gets the
        // path. Truncation drops the previous input: after a run of 100 bytes, a run of 3 leaves a
        // file of exactly 3, and with size 0 the file is empty.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const korvanta::Settings settings(path);
    (void)settings.GetString("SaveCipherKey");
    for (const char* key : {"AdsFillRate", "AdsLoadDelaySeconds", "AdsVideoSeconds", "AdsRandomSeed",
                            "AnalyticsCheckSeconds", "AutoSaveSeconds", "AutoplayVideoGapMinutes"}) {
        (void)settings.GetNumber(key);
    }
    (void)settings.GetString("FontPath");
    (void)settings.GetStrings("AdsTestDeviceIds");
    return 0;
}
