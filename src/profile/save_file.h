#pragma once

#include <string>
#include <vector>

#include "platform/files.h"

namespace korvanta {

// The encrypted save file: the profile's JSON text enciphered with the save cipher under
// the SaveCipherKey setting, its Base64 text stored as UTF-16 (two bytes a character, low
// byte first, no byte-order mark). Paths are inside the data folder.
class SaveFile {
public:
    static constexpr const char* kSaveFile = "/atad/mi.dat";
    static constexpr const char* kOldSaveFile = "/pi.txt";
    // Where a save that could not be read is kept before anything is written over it.
    static constexpr const char* kKeptAsideSuffix = ".bad";
    // The file name (before ".json", or "-2.json" and on when taken) of the preference copy
    // kept when a new player starts for want of a save file.
    static constexpr const char* kKeptCopyName = "kept-profile";

    // Every file below the data folder that saving and loading write.
    static std::vector<std::string> WrittenFiles();

    static std::string SaveFilePath();
    static std::string OldSaveFilePath();

    // The deciphered text; "" when the bytes do not decipher (wrong key, damaged file).
    // ok is false only when the file cannot be read.
    static FileText Read(const std::string& path);
    // Replaces the file atomically with the enciphered text.
    static FileResult Write(const std::string& path, const std::string& text);
    // The bytes a text is stored as.
    static Bytes Encode(const std::string& text);
    static std::string Decode(const Bytes& bytes);

    // Copies the file to path + kKeptAsideSuffix (replacing an older copy).
    static FileResult KeepAside(const std::string& path);
};

}  // namespace korvanta
