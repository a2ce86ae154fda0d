#include "platform/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "platform/files.h"
#include "platform/process_state.h"

namespace korvanta {
namespace {

std::mutex g_Mutex;
std::string g_GivenPath;
std::string g_CreatedPath;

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
    if (xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/korvanta";
    }
    return HomeFolder() + "/.local/share/korvanta";
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

}  // namespace

std::string DataFolder::Path() {
    std::lock_guard lock(g_Mutex);
    std::string path = g_GivenPath.empty() ? DefaultPath() : g_GivenPath;
    if (path != g_CreatedPath) {
        // A failure shows up later, in the file operation that names the path.
        Files::CreateFolder(path);
        g_CreatedPath = path;
    }
    return path;
}

void DataFolder::Set(std::string path) {
    static const bool registered = (RegisterProcessReset([] { DataFolder::ResetForTests(); }), true);
    (void)registered;
    std::lock_guard lock(g_Mutex);
    g_GivenPath = WithoutTrailingSlash(std::move(path));
}

void DataFolder::ResetForTests() {
    std::lock_guard lock(g_Mutex);
    g_GivenPath.clear();
    g_CreatedPath.clear();
}

}  // namespace korvanta
