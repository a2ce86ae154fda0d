#pragma once

#include <string>
#include <vector>

namespace korvanta {

// One stored copy of the profile's JSON text.
struct SaveSource {
    // "/atad/mi.dat", "/pi.txt" or "SuperFetch".
    std::string name;
    std::string text;
    // Why there is no text to try (cannot be read, deciphers to nothing, empty); "" when there is.
    std::string problem;
    // A file in the data folder (as opposed to the preference copy).
    bool isFile = false;
};

// The stored copies of the profile in the order loading tries them, read without changing
// anything: the encrypted file, then the "SuperFetch" preference copy, then the older plain
// file; with no encrypted file, the older plain file, then the preference copy; with no
// file at all, nothing (a new player, the preference copy is not consulted).
class SaveSources {
public:
    static constexpr const char* kPreferenceKey = "SuperFetch";

    static std::vector<SaveSource> InLoadOrder();
};

}  // namespace korvanta
