#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/process_state.h"

namespace korvanta {

namespace {

// The open lock file of this process; -1 while the lock is not held.
int g_LockFd = -1;

const bool kResetRegistered = (RegisterProcessReset([] { DataFolderLock::ResetForTests(); }), true);

}  // namespace

std::string DataFolderLock::Take(std::span<const std::string> ownFiles) {
    if (g_LockFd >= 0) return "";
    const std::string folder = DataFolder::Path();
    Files::CreateFolder(folder);
    const std::string path = folder + kLockFile;
    // O_NOFOLLOW: a link in place of the lock file would lock whatever it names.
    // O_NONBLOCK: a FIFO in its place must not hold the start; only a plain file locks.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const std::string reason = fd < 0 ? std::strerror(errno) : "not a plain file";
        if (fd >= 0) ::close(fd);
        return "cannot lock the data folder " + folder + ": " + path + " cannot be opened for writing (" + reason + ")";
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return "the data folder " + folder + " is in use by another korvanta";
    }
    g_LockFd = fd;
    // Nobody else writes here now: what earlier runs left half-written can go.
    Files::RemoveLeftoverTempFiles(folder, ownFiles);
    return "";
}

void DataFolderLock::ResetForTests() {
    if (g_LockFd < 0) return;
    ::close(g_LockFd);
    g_LockFd = -1;
}

}  // namespace korvanta
