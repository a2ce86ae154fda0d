#pragma once

#include <string>
#include <vector>

namespace korvanta {

// What `save show` found: the stored profile text loading would use, and a line for every
// copy passed over on the way to it.
struct StoredProfile {
    bool found = false;
    std::string source;
    std::string text;
    std::vector<std::string> passedOver;
};

// Reading and writing the stored profile from outside the game (the save commands): the
// same copies in the same fallback order as loading, nothing changed on the way.
class SaveTransfer {
public:
    static StoredProfile Show();
    // Checks that text is a profile that loads with no value changed (gun kinds against the
    // gun table too, once GameData::Instance() holds the tables), then writes it as the
    // encrypted save and its "SuperFetch" copy. "" on success, else one line saying what is
    // wrong; the stored save is then left as it was.
    static std::string Import(const std::string& text);
};

}  // namespace korvanta
