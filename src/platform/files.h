#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace korvanta {

// The outcome of a file operation. On failure, message is one line naming the path and the
// reason ("cannot open /x/y.dat: Permission denied").
struct FileResult {
    bool ok = true;
    std::string message;
};

struct FileBytes {
    bool ok = true;
    std::string message;
    Bytes bytes;
};

struct FileText {
    bool ok = true;
    std::string message;
    std::string text;
};

// Plain file system calls. Nothing here throws; every failure comes back to the caller.
class Files {
public:
    // Creates the folder and any missing parents; an existing folder is success.
    static FileResult CreateFolder(const std::string& path);
    static bool Exists(const std::string& path);
    // The most a read takes. A save is small; pictures, fonts and tables may be larger.
    static constexpr std::size_t kSaveReadLimit = std::size_t{4} << 20;
    static constexpr std::size_t kAssetReadLimit = std::size_t{64} << 20;
    // Reads a regular file of at most maxBytes. Anything else at the path (a folder, a device,
    // a FIFO, a link to one of those) and a larger file are refused without blocking and
    // without reading them, with a one-line message naming the path.
    static FileBytes ReadBytes(const std::string& path, std::size_t maxBytes = kAssetReadLimit);
    static FileText ReadText(const std::string& path, std::size_t maxBytes = kAssetReadLimit);
    // Whether path names a regular file (after following links) that ReadBytes would take.
    static bool IsReadableFile(const std::string& path, std::size_t maxBytes = kAssetReadLimit);
    // Writes TempPathOf(path) in the same folder, flushes it to disk, then renames it over
    // path, so a reader sees either the whole old file or the whole new one.
    static FileResult ReplaceAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
    static FileResult ReplaceAtomically(const std::string& path, std::string_view text);
    // Writes a file whose path the user chose (a chart, a picture, a save that is a link) as
    // ReplaceAtomically does. A path that names anything but a regular file (a folder, a
    // device, a FIFO) is refused and left alone; a symbolic link is written through: the file
    // it names is replaced and the link stays.
    static FileResult WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes);
    static FileResult WriteOutput(const std::string& path, std::string_view text);
    // Whether WriteOutput would refuse path for what stands there now, so a long command can
    // tell before it starts.
    static FileResult CheckOutput(const std::string& path);
    // The temp file ReplaceAtomically writes first: path + "." + this process's id + ".tmp",
    // so two processes writing the same file never write into one temp file.
    static std::string TempPathOf(const std::string& path);
    // Deletes the temp files of ReplaceAtomically that processes which died before their
    // rename left beside the files named in ownFiles (paths below folder, "/atad/mi.dat"):
    // "<own file>.<digits>.tmp" and nothing else. Only for a folder no other process writes
    // into (the data folder under its lock).
    static void RemoveLeftoverTempFiles(const std::string& folder, std::span<const std::string> ownFiles);
    // Deleting a file that does not exist is success.
    static FileResult Delete(const std::string& path);

    // Whether ReplaceAtomically flushes the file and its folder to disk before it returns (on
    // by default). Off, a replaced file is still whole for every reader and survives the
    // process being killed; only a crash of the machine itself may lose the newest writes.
    // For data folders that are thrown away after the run (the sweep's games).
    static void SetDurable(bool durable);

    // Test hook: while set, ReplaceAtomically stops as if the process died after the temp file
    // was written and before the rename (the temp file stays behind, the old file is untouched)
    // and reports a failure.
    static void SimulateCrashBeforeRename(bool crash);

    static void ResetForTests();
};

}  // namespace korvanta
