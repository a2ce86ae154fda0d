#include "profile/save_transfer.h"

#include <algorithm>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/preferences.h"
#include "profile/profile_field_check.h"
#include "profile/profile_json.h"
#include "profile/save_file.h"
#include "profile/save_sources.h"

namespace korvanta {

namespace {

// Why the profile would not load exactly as written; "" when it would.
std::string ChangeOnLoad(const ProfileJsonRead& read) {
    if (!read.problems.empty()) return read.problems.front();
    PlayerProfile copy = read.profile;
    const std::vector<std::string> repairs = ProfileFieldCheck::Repair(copy);
    if (!repairs.empty()) return repairs.front();
    for (const CellData& cell : read.profile.boardData) {
        const auto owned = std::any_of(read.profile.gData.begin(), read.profile.gData.end(),
                                       [&cell](const GunData& gun) { return gun.id == cell.gunID; });
        if (!owned) {
            return "board cell " + std::to_string(cell.id) + " holds gun " + std::to_string(cell.gunID) +
                   ", which gData does not own";
        }
    }
    return "";
}

}  // namespace

StoredProfile SaveTransfer::Show() {
    StoredProfile stored;
    for (const SaveSource& source : SaveSources::InLoadOrder()) {
        if (!source.problem.empty()) {
            stored.passedOver.push_back(source.name + " " + source.problem);
        } else if (!ProfileJson::Read(source.text).ok) {
            stored.passedOver.push_back(source.name + " does not hold a readable profile");
        } else {
            stored.found = true;
            stored.source = source.name;
            stored.text = source.text;
            return stored;
        }
    }
    return stored;
}

std::string SaveTransfer::Import(const std::string& text) {
    const ProfileJsonRead read = ProfileJson::Read(text);
    if (!read.ok) return read.error;
    if (const std::string change = ChangeOnLoad(read); !change.empty()) return "would not load unchanged: " + change;
    // The same values, in the compact form the game writes.
    const std::string compact = JsonText::Parse(text).root.Json();
    const FileResult folder = Files::CreateFolder(DataFolder::Path() + "/atad");
    if (!folder.ok) return folder.message;
    const FileResult written = SaveFile::Write(SaveFile::SaveFilePath(), compact);
    if (!written.ok) return written.message;
    Preferences::Shared().SetString(SaveSources::kPreferenceKey, compact);
    return "";
}

}  // namespace korvanta
