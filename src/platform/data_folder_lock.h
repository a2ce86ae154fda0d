#pragma once

#include <span>
#include <string>

namespace korvanta {

// Keeps a second game off the data folder: one process at a time saves into it. Taking the
// lock holds it until the process ends (on the desktop an advisory lock on a file in the
// folder, released by the system however the process ends).
class DataFolderLock {
public:
    static constexpr const char* kLockFile = "/korvanta.lock";

    // Takes the lock of DataFolder::Path() for the rest of the run, then clears the temp
    // files that earlier runs' writes of ownFiles (paths below the folder) left behind.
    // "" on success (also when this process holds it already); otherwise one line naming
    // the folder: another process holds it, or the lock file cannot be opened for writing
    // (a run without the lock could lose another run's progress, so there is no such run).
    static std::string Take(std::span<const std::string> ownFiles);

    // Lets the lock go, as the end of the process would.
    static void ResetForTests();
};

}  // namespace korvanta
