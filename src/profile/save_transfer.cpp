#include "profile/save_transfer.h"

#include "config/game_data.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/preferences.h"
#include "profile/profile_field_check.h"
#include "profile/profile_json.h"
#include "profile/save_file.h"
#include "profile/save_sources.h"

namespace korvanta {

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
    std::string change = ProfileFieldCheck::FirstRepairNeeded(read);
    if (const GameData& data = GameData::Instance(); change.empty() && data.EmptyTableReport().empty()) {
        change = ProfileFieldCheck::FirstUnknownGun(read.profile, data);
    }
    if (!change.empty()) return "would not load unchanged: " + change;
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
