#pragma once

#include <string>
#include <vector>

#include "platform/local_date_time.h"

namespace korvanta {

// One stored copy of the profile's JSON text.
struct SaveSource {
    // "/atad/mi.dat", "/pi.txt" or "SuperFetch".
    std::string name;
    std::string text;
    // Why there is no profile to try (cannot be read, deciphers to nothing, empty, not a JSON
    // object); "" when there is.
    std::string problem;
    // A file in the data folder (as opposed to the preference copy).
    bool isFile = false;
    // What loading would change in the profile, as one line; "" when it loads as written.
    std::string repair;
    // When it was saved (its LOT; the earliest date-time when that does not read) and its wave.
    LocalDateTime savedAt;
    int wave = 0;
};

// The stored copies of the profile in the order loading tries them, read without changing
// anything: the encrypted file, then the "SuperFetch" preference copy, then the older plain
// file; with no encrypted file, the older plain file, then the preference copy; with no
// file at all, nothing (a new player, the preference copy is not consulted).
class SaveSources {
public:
    static constexpr const char* kPreferenceKey = "SuperFetch";
    // The problem of a copy that holds nothing at all (an empty preference or old plain file).
    static constexpr const char* kEmptyProblem = "is empty";

    static std::vector<SaveSource> InLoadOrder();
    // The copies that hold a profile, in the order loading tries them: the copies that load as
    // written in load order, then those loading has to repair, except that the newest copy
    // needing repair goes first when every clean copy is older (by LOT, then wave): an older
    // clean copy never costs the player the progress of a newer file with one bad field.
    static std::vector<const SaveSource*> InTryOrder(const std::vector<SaveSource>& sources);
};

}  // namespace korvanta
