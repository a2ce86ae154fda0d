#include "platform/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/data_folder.h"
#include "platform/process_state.h"

namespace korvanta {
namespace {

constexpr std::size_t kRecentLines = 200;
constexpr off_t kMaxLogBytes = 4 * 1024 * 1024;

struct LogState {
    std::mutex mutex;
    bool quiet = false;
    bool verbose = false;
    bool fileTried = false;
    std::FILE* file = nullptr;
    off_t fileBytes = 0;
    std::deque<std::string> recent;
};

// Never destroyed: an SDK thread may still write a line while the process exits.
LogState& State() {
    static LogState& state = *new LogState;
    static const bool registered = (RegisterProcessReset([] { Log::ResetForTests(); }), true);
    (void)registered;
    return state;
}

// Opens the log file on first use; a file grown past kMaxLogBytes, then or while the game
// runs, is moved to "korvanta.log.old" so the log never fills the disk. A link in its place
// is not followed (it could lead anywhere outside the folder): the log then has no file.
void OpenFile(LogState& state) {
    state.fileTried = true;
    const std::string path = DataFolder::Path() + "/korvanta.log";
    struct stat info {};
    state.fileBytes = 0;
    if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        if (info.st_size > kMaxLogBytes) {
            std::rename(path.c_str(), (path + ".old").c_str());
        } else {
            state.fileBytes = info.st_size;
        }
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    state.file = ::fdopen(fd, "a");
    if (state.file == nullptr) ::close(fd);
}

std::string OneLine(std::string_view line) {
    std::string text(line);
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

void CloseFile(LogState& state) {
    if (state.file != nullptr) {
        std::fclose(state.file);
        state.file = nullptr;
    }
    state.fileTried = false;
}

// The game's error lines, written as debug lines since the game's log has no levels.
bool IsErrorLine(std::string_view text) { return text.starts_with("Err") || text.starts_with("Save Error"); }

void Append(std::string_view line, bool warning) {
    try {
        const std::string text = OneLine(line);
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        if (!state.quiet && (warning || state.verbose || IsErrorLine(text))) {
            std::fprintf(stderr, "%s\n", text.c_str());
        }
        if (!state.fileTried) {
            OpenFile(state);
        }
        if (state.file != nullptr) {
            std::fprintf(state.file, "%s\n", text.c_str());
            std::fflush(state.file);
            state.fileBytes += static_cast<off_t>(text.size() + 1);
            if (state.fileBytes > kMaxLogBytes) {
                CloseFile(state);
                OpenFile(state);
            }
        }
        state.recent.push_back(text);
        if (state.recent.size() > kRecentLines) {
            state.recent.pop_front();
        }
    } catch (...) {
        // Logging must never take the game down; a line that cannot be kept is dropped.
    }
}

}  // namespace

void Log::Write(std::string_view line) { Append(line, false); }

void Log::Warn(std::string_view line) { Append(line, true); }

void Log::SetVerbose(bool verbose) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.verbose = verbose;
}

void Log::SetQuiet(bool quiet) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.quiet = quiet;
}

std::vector<std::string> Log::RecentLines() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return {state.recent.begin(), state.recent.end()};
}

void Log::ResetForTests() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    CloseFile(state);
    state.recent.clear();
    state.quiet = false;
    state.verbose = false;
}

}  // namespace korvanta
