#include "profile/save_file.h"


#include "foundation/utilss.h"
#include "platform/data_folder.h"
#include "platform/settings.h"

namespace korvanta {

namespace {

std::string CipherKey() { return Settings::Shared().GetString("SaveCipherKey"); }

}  // namespace

std::vector<std::string> SaveFile::WrittenFiles() {
    return {kSaveFile, std::string(kSaveFile) + kKeptAsideSuffix, std::string(kOldSaveFile) + kKeptAsideSuffix,
            "/" + std::string(kKeptCopyName) + ".json"};
}

std::string SaveFile::SaveFilePath() { return DataFolder::Path() + kSaveFile; }

std::string SaveFile::OldSaveFilePath() { return DataFolder::Path() + kOldSaveFile; }

Bytes SaveFile::Encode(const std::string& text) { return Utilss::GetBytes(Utilss::EnCryptMD5(text, CipherKey())); }

std::string SaveFile::Decode(const Bytes& bytes) { return Utilss::DeCryptMD5(Utilss::GetString(bytes), CipherKey()); }

FileText SaveFile::Read(const std::string& path) {
    const FileBytes file = Files::ReadBytes(path, Files::kSaveReadLimit);
    if (!file.ok) return FileText{false, file.message, {}};
    return FileText{true, {}, Decode(file.bytes)};
}

// A save file that is a link (to a synced folder, say) stays one: the file it names is
// replaced, not the link. A link to anything but a regular file (a device) is refused.
FileResult SaveFile::Write(const std::string& path, const std::string& text) {
    return Files::WriteOutput(path, Encode(text));
}

FileResult SaveFile::KeepAside(const std::string& path) {
    const FileBytes file = Files::ReadBytes(path, Files::kSaveReadLimit);
    if (!file.ok) return FileResult{false, file.message};
    return Files::ReplaceAtomically(path + kKeptAsideSuffix, file.bytes);
}

}  // namespace korvanta
