/*
 * Gathers the stored copies of the profile and ranks them for loading. Each reader fills a
 * SaveSource with either a text or a problem, and Judged then parses the text and adds what the
 * ranking needs: repair, save time and wave. InLoadOrder has to run first, because InTryOrder
 * ranks its result and returns pointers into that same vector.
 */
#include "profile/save_sources.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/preferences.h"
#include "profile/profile_field_check.h"
#include "profile/profile_json.h"
#include "profile/save_file.h"

namespace korvanta {

namespace {

SaveSource Encrypted() {
    SaveSource source;
    source.name = SaveFile::kSaveFile;
    source.isFile = true;
    const FileText file = SaveFile::Read(SaveFile::SaveFilePath());
    // A failed read and an empty decipher are told apart here, since Read stays ok when the bytes
    // do not decipher.
    if (!file.ok) {
        source.problem = file.message;
    } else if (file.text.empty()) {
        source.problem = "does not decipher (damaged, or written under another key)";
    } else {
        source.text = file.text;
    }
    return source;
}

SaveSource OldPlain() {
    SaveSource source;
    source.name = SaveFile::kOldSaveFile;
    source.isFile = true;
    const FileText file = Files::ReadText(SaveFile::OldSaveFilePath(), Files::kSaveReadLimit);
    if (!file.ok) {
        source.problem = file.message;
    } else if (file.text.empty()) {
        source.problem = SaveSources::kEmptyProblem;
    } else {
        source.text = file.text;
    }
    return source;
}

SaveSource PreferenceCopy() {
    SaveSource source;
    source.name = SaveSources::kPreferenceKey;
    source.text = Preferences::Shared().GetString(SaveSources::kPreferenceKey, "");
    if (source.text.empty()) source.problem = SaveSources::kEmptyProblem;
    return source;
}

// Reads the profile of a source with a text: what loading would repair, when it was saved.
SaveSource Judged(SaveSource source) {
    // A source that already has a problem keeps it, so the first cause is the one reported.
    if (!source.problem.empty()) return source;
    const ProfileJsonRead read = ProfileJson::Read(source.text);
    if (!read.ok) {
        source.problem = "does not hold a readable profile: " + read.error;
        return source;
    }
    source.repair = ProfileFieldCheck::FirstRepairNeeded(read);
    // An unreadable LOT becomes the earliest time, so such a copy ranks as older than one with a
    // later date.
    source.savedAt = LocalDateTime::Parse(read.profile.LOT).value_or(LocalDateTime::MinValue());
    source.wave = read.profile.wave;
    return source;
}

// The wave decides only between equal times: saved at the same moment, wave 10 is older than wave
// 12. Full equals are not older either way, the strict order std::max_element needs.
bool IsOlder(const SaveSource& a, const SaveSource& b) {
    return a.savedAt != b.savedAt ? a.savedAt < b.savedAt : a.wave < b.wave;
}

}  // namespace

std::vector<SaveSource> SaveSources::InLoadOrder() {
    const bool hasOld = Files::Exists(SaveFile::OldSaveFilePath());
    std::vector<SaveSource> sources;
    if (Files::Exists(SaveFile::SaveFilePath())) {
        sources = {Encrypted(), PreferenceCopy()};
        if (hasOld) sources.push_back(OldPlain());
    } else if (hasOld) {
        sources = {OldPlain(), PreferenceCopy()};
    }
    for (SaveSource& source : sources) source = Judged(std::move(source));
    return sources;
}

// The pointers refer to elements of sources, so the caller must keep that vector alive and
// unchanged while using them.
std::vector<const SaveSource*> SaveSources::InTryOrder(const std::vector<SaveSource>& sources) {
    std::vector<const SaveSource*> clean;
    std::vector<const SaveSource*> needRepair;
    for (const SaveSource& source : sources) {
        if (source.problem.empty()) (source.repair.empty() ? clean : needRepair).push_back(&source);
    }
    // The newest needing repair (the first of equals) goes before every older clean copy.
    const auto newest = std::max_element(needRepair.begin(), needRepair.end(),
                                         [](const SaveSource* a, const SaveSource* b) { return IsOlder(*a, *b); });
    // Testing clean.empty() first guards front(). With a clean copy at wave 10 and one needing
    // repair at wave 12, both saved at the same time, the result is wave 12, then wave 10.
    if (newest != needRepair.end() && (clean.empty() || IsOlder(*clean.front(), **newest))) {
        // Rotating just this one element to the front keeps the others in load order.
        std::rotate(needRepair.begin(), newest, newest + 1);
        clean.insert(clean.begin(), needRepair.front());
        needRepair.erase(needRepair.begin());
    }
    clean.insert(clean.end(), needRepair.begin(), needRepair.end());
    return clean;
}

}  // namespace korvanta
