#pragma once

#include <string>

namespace korvanta {

// Keeps a second game off the data folder: one process at a time saves into it. Taking the
// lock holds it until the process ends (on the desktop an advisory lock on a file in the
// folder, released by the system however the process ends).
class DataFolderLock {
public:
    static constexpr const char* kLockFile = "/korvanta.lock";

    // Takes the lock of DataFolder::Path() for the rest of the run. "" on success (also when
    // this process holds it already, or the folder takes no file at all); one line naming
    // the folder when another process holds it.
    static std::string Take();

    // Lets the lock go, as the end of the process would.
    static void ResetForTests();
};

}  // namespace korvanta
