#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvanta {

// What `save show` found: the stored profile text loading would use (and what loading
// repairs in it), and a line for every other copy, passed over or left behind.
struct StoredProfile {
    bool found = false;
    std::string source;
    std::string text;
    std::string repair;
    std::vector<std::string> passedOver;
};

// Reading and writing the stored profile from outside the game (the save commands): the
// same copies in the same order as loading (SaveSources::InTryOrder), nothing changed on
// the way.
class SaveTransfer {
public:
    static StoredProfile Show();
    // Checks that text is a profile that loads with no value changed (gun kinds against the
    // gun table too, once GameData::Instance() holds the tables), then writes it as the
    // encrypted save and its "SuperFetch" copy. "" on success, else one line saying what is
    // wrong; the stored save is then left as it was.
    static std::string Import(const std::string& text);
    // The profile loading would make of text, in the form the game writes, with what it
    // repaired (one line each; empty when nothing); nullopt when text holds no profile.
    struct Repaired {
        std::string text;
        std::vector<std::string> repairs;
    };
    static std::optional<Repaired> AsLoadingRepairsIt(const std::string& text);
    // The profile text of an imported file: the file as it is, or what it deciphers to when
    // it is an encrypted save (a save kept aside as ".bad").
    static std::string ProfileTextOf(const std::string& fileText);
};

}  // namespace korvanta
