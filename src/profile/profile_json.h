#pragma once

#include <string>
#include <vector>

#include "profile/player_profile.h"

namespace korvanta {

struct ProfileJsonRead {
    // False when the text is not a JSON object; error then says why in one line.
    bool ok = false;
    std::string error;
    PlayerProfile profile;
    // One line for each value that was present but of the wrong type or unreadable (it
    // keeps the empty record's value).
    std::vector<std::string> problems;
};

// The profile as JSON text: one compact object with the persisted fields in save order
// (integers in decimal, stuckB as a boolean, texts as strings, anything outside printable
// ASCII as \u escapes). Reading skips keys the record does not have and leaves missing
// keys at the empty record's values.
class ProfileJson {
public:
    static std::string Write(const PlayerProfile& profile);
    static ProfileJsonRead Read(const std::string& text);
};

}  // namespace korvanta
