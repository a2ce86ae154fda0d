/*
 * Lets the stored profile be inspected, replaced or repaired as text. Show reports the copy
 * SaveSources ranks first, Import checks a text before storing it in both places, and
 * AsLoadingRepairsIt returns the repaired text without storing it. ProfileTextOf turns the content
 * of a file into the text those last two take.
 */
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
    const std::vector<SaveSource> sources = SaveSources::InLoadOrder();
    const std::vector<const SaveSource*> tried = SaveSources::InTryOrder(sources);
    for (const SaveSource& source : sources) {
        if (!source.problem.empty()) stored.passedOver.push_back(source.name + " " + source.problem);
    }
    // The problem lines are already collected, so a result with nothing found still says why each
    // copy was passed over.
    if (tried.empty()) return stored;
    const SaveSource& chosen = *tried.front();
    stored.found = true;
    stored.source = chosen.name;
    stored.text = chosen.text;
    stored.repair = chosen.repair;
    for (auto other = tried.begin() + 1; other != tried.end(); ++other) {
        const SaveSource& source = **other;
        // A copy with the same text as the chosen one holds no other progress, so it gets no line.
        if (source.text == chosen.text) continue;
        stored.passedOver.push_back(source.name + " holds wave " + std::to_string(source.wave) + ", saved " +
                                    source.savedAt.ToText() + (source.repair.empty() ? "" : ", needs repair") +
                                    ": not picked");
    }
    return stored;
}

std::string SaveTransfer::Import(const std::string& text) {
    const ProfileJsonRead read = ProfileJson::Read(text);
    if (!read.ok) return read.error;
    std::string change = ProfileFieldCheck::FirstRepairNeeded(read);
    // The gun check waits until no table is reported empty, as a kind cannot be looked up in
    // missing tables.
    if (const GameData& data = GameData::Instance(); change.empty() && data.EmptyTableReport().empty()) {
        change = ProfileFieldCheck::FirstUnknownGun(read.profile, data);
    }
    if (!change.empty()) return "would not load unchanged: " + change;
    // The same values, in the compact form the game writes.
    const std::string compact = JsonText::Parse(text).root.Json();
    const FileResult folder = Files::CreateFolder(DataFolder::Path() + "/atad");
    if (!folder.ok) return folder.message;
    // The file goes first and the preference follows only once that write succeeded, so a failure
    // returns with the old preference copy still in place.
    const FileResult written = SaveFile::Write(SaveFile::SaveFilePath(), compact);
    if (!written.ok) return written.message;
    Preferences::Shared().SetString(SaveSources::kPreferenceKey, compact);
    return "";
}

std::optional<SaveTransfer::Repaired> SaveTransfer::AsLoadingRepairsIt(const std::string& text) {
    const ProfileJsonRead read = ProfileJson::Read(text);
    if (!read.ok) return std::nullopt;
    Repaired repaired;
    repaired.repairs = read.problems;
    // This copy is repaired only to collect the lines; the returned text comes from a second copy.
    PlayerProfile checked = read.profile;
    for (std::string& line : ProfileFieldCheck::Repair(checked)) repaired.repairs.push_back(std::move(line));
    if (const GameData& data = GameData::Instance(); data.EmptyTableReport().empty()) {
        if (std::string unknown = ProfileFieldCheck::FirstUnknownGun(checked, data); !unknown.empty()) {
            repaired.repairs.push_back(std::move(unknown));
        }
    }
    // Starts again from the profile as read and takes it through LoadLocalProfile, then
    // SyncSaveFields, before it is written out as JSON.
    PlayerProfile loaded = read.profile;
    loaded.LoadLocalProfile();
    loaded.SyncSaveFields();
    repaired.text = loaded.ToJsonString();
    return repaired;
}

std::string SaveTransfer::ProfileTextOf(const std::string& fileText) {
    // Decode gives "" for bytes that do not decipher, which marks the file as plain text. Text
    // that is neither comes back unchanged, so the caller still has to check that it holds a
    // profile.
    const std::string deciphered = SaveFile::Decode(Bytes(fileText.begin(), fileText.end()));
    return deciphered.empty() ? fileText : deciphered;
}

}  // namespace korvanta
