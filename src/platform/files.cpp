/*
 * Does the file work of the program with POSIX calls and reports failures as result values
 * carrying a one-line message. Writes go to a temp file beside the target, are synced, and are
 * then renamed over it, so a reader finds either the old content or the complete new one. Reads
 * are bounded by a byte limit and accept only regular files, a rule shared with the output check.
 * Output paths are first followed through symbolic links, then handed to the same replace routine.
 * Two process-wide switches, one for syncing and one for a simulated crash, change how the replace
 * step behaves.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/process_state.h"

namespace korvanta {
namespace {

std::atomic<bool> g_CrashBeforeRename{false};
// While false, both the sync of the temp file and the sync of its folder are skipped; the rename
// still happens.
std::atomic<bool> g_Durable{true};

// Takes the error number as an argument because errno may be overwritten by the close or unlink
// that callers run before building the message.
FileResult Failure(std::string_view what, const std::string& path, int error) {
    return {false, std::string(what) + " " + path + ": " + std::strerror(error)};
}

FileResult Success() {
    return {};
}

// "/x/mi.dat" gives "/x", "/mi.dat" gives "/" and a bare "mi.dat" gives ".", so the result can
// always be opened or joined as a folder.
std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes all of data to fd, riding out short writes and interrupted calls.
bool WriteAll(int fd, std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.data() + done, data.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// On failure the temp file is removed again, so only a complete one is left for the rename.
// O_TRUNC lets a leftover of the same name be overwritten.
FileResult WriteTemp(const std::string& tempPath, std::span<const std::uint8_t> bytes) {
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Failure("cannot create", tempPath, errno);
    }
    // The data must be on disk before the rename; otherwise a power loss could leave the new name
    // pointing at incomplete content.
    if (!WriteAll(fd, bytes) || (g_Durable && ::fsync(fd) != 0)) {
        const int error = errno;
        ::close(fd);
        ::unlink(tempPath.c_str());
        return Failure("cannot write", tempPath, error);
    }
    // Some file systems report a delayed write error only at close, so its result counts as part
    // of the write.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        return Failure("cannot write", tempPath, error);
    }
    return Success();
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing for readers.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

FileResult Files::CreateFolder(const std::string& path) {
    if (path.empty()) {
        return {false, "cannot create folder with an empty path"};
    }
    // Makes each parent in turn: "/a/b/c" tries "/a", "/a/b", then "/a/b/c". The search starts at
    // 1 so that a leading slash does not yield an empty first part.
    for (std::size_t at = path.find('/', 1); ; at = path.find('/', at + 1)) {
        const std::string part = at == std::string::npos ? path : path.substr(0, at);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            return Failure("cannot create folder", part, errno);
        }
        if (at == std::string::npos) {
            break;
        }
    }
    // EEXIST is also what mkdir gives when a plain file has the name, so the end result is checked
    // to be a folder.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return Failure("cannot create folder", path, errno);
    }
    if (!S_ISDIR(info.st_mode)) {
        return Failure("cannot create folder", path, ENOTDIR);
    }
    return Success();
}

// Follows symbolic links, so a link whose target is missing counts as not existing.
bool Files::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

namespace {

// Whole megabytes are rounded down: 1048575 stays "1048575 bytes", while 1572864 becomes "1 MB".
std::string SizeText(std::size_t bytes) {
    return bytes >= (std::size_t{1} << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes) + " bytes";
}

// Empty when info describes a file ReadBytes takes; otherwise why it does not.
std::string RefusalOf(const struct stat& info, std::size_t maxBytes) {
    if (S_ISDIR(info.st_mode)) return "is a folder, not a file";
    if (!S_ISREG(info.st_mode)) return "not a regular file";
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return "larger than " + SizeText(maxBytes);
    return {};
}

FileBytes ReadFailure(const std::string& path, std::string reason) {
    return {false, "cannot read " + path + ": " + reason, {}};
}

}  // namespace

// Applies the same type and size rule as ReadBytes, but from stat alone, without opening the file.
bool Files::IsReadableFile(const std::string& path, std::size_t maxBytes) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && RefusalOf(info, maxBytes).empty();
}

FileBytes Files::ReadBytes(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const FileResult failure = Failure("cannot open", path, errno);
        return {false, failure.message, {}};
    }
    // Asks the open descriptor, not the path, so the file that is checked is the one that is read
    // even if the path is replaced meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return ReadFailure(path, std::strerror(error));
    }
    if (std::string refusal = RefusalOf(info, maxBytes); !refusal.empty()) {
        ::close(fd);
        return ReadFailure(path, std::move(refusal));
    }
    FileBytes result;
    // The reported size only saves reallocations; the loop below reads until end of file whatever
    // it says.
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            return ReadFailure(path, std::strerror(error));
        }
        result.bytes.insert(result.bytes.end(), buffer, buffer + got);
        // The file may grow while it is read.
        if (result.bytes.size() > maxBytes) {
            ::close(fd);
            return ReadFailure(path, "larger than " + SizeText(maxBytes));
        }
    }
    ::close(fd);
    return result;
}

FileText Files::ReadText(const std::string& path, std::size_t maxBytes) {
    FileBytes read = ReadBytes(path, maxBytes);
    // On failure the byte list is empty, so the text is empty too and the message says why.
    return {read.ok, std::move(read.message), std::string(read.bytes.begin(), read.bytes.end())};
}

FileResult Files::ReplaceAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string tempPath = TempPathOf(path);
    FileResult written = WriteTemp(tempPath, bytes);
    if (!written.ok) {
        return written;
    }
    // The finished temp file stays behind and the target keeps its old content, as after a real
    // crash at this point.
    if (g_CrashBeforeRename) {
        return {false, "simulated crash before replacing " + path};
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        return Failure("cannot replace", path, error);
    }
    if (g_Durable) SyncFolder(ParentOf(path));
    return Success();
}

namespace {

// "<file>.<digits>.tmp", the form TempPathOf gives to a write of file.
bool IsTempNameOf(std::string_view name, std::string_view file) {
    constexpr std::string_view kEnd = ".tmp";
    if (!name.starts_with(file) || !name.ends_with(kEnd)) return false;
    const std::string_view middle = name.substr(file.size(), name.size() - file.size() - kEnd.size());
    return middle.size() > 1 && middle.front() == '.' &&
           std::all_of(middle.begin() + 1, middle.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Call this only while no other process writes to the folder: the process number in a name is not
// compared, so a temp file still in use would be deleted as well. The entries of ownFiles start
// with a slash, since they are appended directly to folder. Errors are ignored, and a missing
// folder simply has nothing to clear.
void Files::RemoveLeftoverTempFiles(const std::string& folder, std::span<const std::string> ownFiles) {
    for (const std::string& own : ownFiles) {
        const std::filesystem::path path = folder + own;
        const std::string file = path.filename().string();
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec)) {
            if (entry.is_regular_file(ec) && IsTempNameOf(entry.path().filename().string(), file)) {
                std::filesystem::remove(entry.path(), ec);
            }
        }
    }
}

// Staying in the target's folder keeps the rename within one file system, and the process number
// keeps two processes from sharing a temp file.
std::string Files::TempPathOf(const std::string& path) { return path + "." + std::to_string(::getpid()) + ".tmp"; }

FileResult Files::ReplaceAtomically(const std::string& path, std::string_view text) {
    return ReplaceAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

namespace {

// The path a chain of symbolic links at path ends on (path itself when it is no link).
std::string FinalTarget(std::string path) {
    // The bound ends the walk when links form a circle.
    constexpr int kMostLinks = 40;
    for (int i = 0; i < kMostLinks; ++i) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) return path;
        // A relative link counts from the folder holding the link: "/d/a" pointing to "sub/b"
        // leads to "/d/sub/b".
        path = next.is_absolute() ? next.string() : (std::filesystem::path(ParentOf(path)) / next).string();
    }
    return path;
}

}  // namespace

// A target that does not exist yet passes. Folders, devices and pipes are refused, since a rename
// would put a plain file in place of a device or pipe; size does not matter here.
FileResult Files::CheckOutput(const std::string& path) {
    struct stat info {};
    if (::stat(FinalTarget(path).c_str(), &info) == 0) {
        if (const std::string refusal = RefusalOf(info, SIZE_MAX); !refusal.empty()) {
            return {false, "cannot write " + path + ": " + refusal};
        }
    }
    return Success();
}

FileResult Files::WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes) {
    const FileResult allowed = CheckOutput(path);
    // Renaming onto the link itself would replace the link, so the file it leads to is replaced
    // and the link stays.
    return allowed.ok ? ReplaceAtomically(FinalTarget(path), bytes) : allowed;
}

FileResult Files::WriteOutput(const std::string& path, std::string_view text) {
    return WriteOutput(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

FileResult Files::Delete(const std::string& path) {
    // A file that is already gone counts as deleted, so repeating the call succeeds.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return Failure("cannot delete", path, errno);
    }
    return Success();
}

namespace {
// Both switches are set back for the next test.
void RegisterReset() {
    // The static initializer runs once, so however often the switches are set, a single reset hook
    // is registered.
    static const bool registered = (RegisterProcessReset([] { Files::ResetForTests(); }), true);
    (void)registered;
}
}  // namespace

void Files::SetDurable(bool durable) {
    RegisterReset();
    g_Durable = durable;
}

void Files::SimulateCrashBeforeRename(bool crash) {
    RegisterReset();
    g_CrashBeforeRename = crash;
}

void Files::ResetForTests() {
    g_CrashBeforeRename = false;
    g_Durable = true;
}

}  // namespace korvanta
