#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/data_folder.h"
#include "platform/log.h"

namespace korvanta {

// Once per fuzzing process: a scratch data folder (the log and any written file go there,
// removed when the fuzzer ends without a crash) and a quiet log, so that refusals of bad
// input do not flood the fuzzer's output.
inline const std::string& FuzzDataFolder() {
    // Never destroyed: the exit handler below still reads it.
    static const std::string& folder = *new std::string([] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("korvanta-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        DataFolder::Set(path.string());
        Log::SetQuiet(true);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(FuzzDataFolder(), ignored);
        });
        return path.string();
    }());
    return folder;
}

inline std::string FuzzText(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace korvanta
