/*
 * Starts a program with its output connected to a pipe, hands that output out line by line and
 * collects the exit status. Start comes first, then ReadLine until it returns false, then Wait.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace korvanta {

ChildProcess::~ChildProcess() {
    // Closed before waiting: a child blocked on a full pipe would otherwise never end, and Wait
    // would hang.
    if (m_Output != nullptr) std::fclose(m_Output);
    m_Output = nullptr;
    Wait();
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& errorFile, std::string& message) {
#ifdef __EMSCRIPTEN__
    (void)arguments;
    (void)errorFile;
    message = "cannot start " + program + ": the browser runs no other programs";
    return false;
#else
    int pipeEnds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copy made by dup2 onto
    // standard output stays open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        message = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or ReadLine would never see the end of the output.
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        // posix_spawn returns the error number instead of setting errno.
        message = "cannot start " + program + ": " + std::strerror(failed);
        return false;
    }
    m_Pid = pid;
    m_Output = fdopen(pipeEnds[0], "r");
    return true;
#endif
}

bool ChildProcess::ReadLine(std::string& line) {
    line.clear();
    if (m_Output == nullptr) return false;
    int c = 0;
    while ((c = std::fgetc(m_Output)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    // An empty line still counts as a line, and so does a last one without a line end.
    return c != EOF || !line.empty();
}

int ChildProcess::Wait() {
    if (m_Pid <= 0) return -1;
    int status = 0;
    while (waitpid(m_Pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Forgets the collected process, so a second Wait, such as the destructor's, returns -1 at
    // once.
    m_Pid = -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

}  // namespace korvanta
