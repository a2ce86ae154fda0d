/*
 * Works out the data folder afresh on each Path() call and creates it only when the result differs
 * from the last path it tried. A path given to Set wins over the environment; while none is given,
 * a change of XDG_DATA_HOME or HOME shows in the next call. One mutex guards the given and the
 * created path in all three public methods.
 */
#include "platform/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "platform/files.h"
#include "platform/process_state.h"

namespace korvanta {
namespace {

struct FolderState {
    std::mutex mutex;
    std::string givenPath;
    std::string createdPath;
};

// Never destroyed: the log asks for the folder from any thread, also while the process exits.
FolderState& State() {
    static FolderState& state = *new FolderState;
    return state;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return home;
    }
    const passwd* entry = getpwuid(getuid());
    if (entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return ".";
}

std::string DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over, and the home folder decides.
    if (xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/korvanta";
    }
    return HomeFolder() + "/.local/share/korvanta";
}

std::string WithoutTrailingSlash(std::string path) {
    // The size check keeps the root: "/" stays "/", while "/a//" becomes "/a". An empty path stays
    // empty, which Path() reads as none given.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

}  // namespace

std::string DataFolder::Path() {
    FolderState& state = State();
    std::lock_guard lock(state.mutex);
    std::string path = state.givenPath.empty() ? DefaultPath() : state.givenPath;
    if (path != state.createdPath) {
        // A failure shows up later, in the file operation that names the path.
        Files::CreateFolder(path);
        // Remembered even when the creation failed, so a bad path is tried once and not on every
        // call.
        state.createdPath = path;
    }
    return path;
}

void DataFolder::Set(std::string path) {
    // The initializer of a static runs once, so repeated calls register a single reset.
    static const bool registered = (RegisterProcessReset([] { DataFolder::ResetForTests(); }), true);
    (void)registered;
    FolderState& state = State();
    std::lock_guard lock(state.mutex);
    state.givenPath = WithoutTrailingSlash(std::move(path));
}

void DataFolder::ResetForTests() {
    FolderState& state = State();
    std::lock_guard lock(state.mutex);
    state.givenPath.clear();
    state.createdPath.clear();
}

}  // namespace korvanta
