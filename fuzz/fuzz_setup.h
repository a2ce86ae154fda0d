#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/data_folder.h"
#include "platform/log.h"

namespace korvanta {

// Once per fuzzing process: a scratch data folder (the log and any written file go there)
// and a quiet log, so that refusals of bad input do not flood the fuzzer's output.
inline const std::string& FuzzDataFolder() {
    static const std::string folder = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("korvanta-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        DataFolder::Set(path.string());
        Log::SetQuiet(true);
        return path.string();
    }();
    return folder;
}

inline std::string FuzzText(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace korvanta
