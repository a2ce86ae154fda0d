#include "profile/save_sources.h"

#include "platform/files.h"
#include "platform/preferences.h"
#include "profile/save_file.h"

namespace korvanta {

namespace {

SaveSource Encrypted() {
    SaveSource source{SaveFile::kSaveFile, {}, {}, true};
    const FileText file = SaveFile::Read(SaveFile::SaveFilePath());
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
    SaveSource source{SaveFile::kOldSaveFile, {}, {}, true};
    const FileText file = Files::ReadText(SaveFile::OldSaveFilePath(), Files::kSaveReadLimit);
    if (!file.ok) {
        source.problem = file.message;
    } else if (file.text.empty()) {
        source.problem = "is empty";
    } else {
        source.text = file.text;
    }
    return source;
}

SaveSource PreferenceCopy() {
    SaveSource source{SaveSources::kPreferenceKey, Preferences::Shared().GetString(SaveSources::kPreferenceKey, ""), {},
                      false};
    if (source.text.empty()) source.problem = "is empty";
    return source;
}

}  // namespace

std::vector<SaveSource> SaveSources::InLoadOrder() {
    const bool hasOld = Files::Exists(SaveFile::OldSaveFilePath());
    if (Files::Exists(SaveFile::SaveFilePath())) {
        std::vector<SaveSource> sources{Encrypted(), PreferenceCopy()};
        if (hasOld) sources.push_back(OldPlain());
        return sources;
    }
    if (hasOld) return {OldPlain(), PreferenceCopy()};
    return {};
}

}  // namespace korvanta
