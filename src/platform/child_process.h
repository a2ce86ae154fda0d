#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace korvanta {

// Another program run by this one: its standard output is read line by line, its standard
// error goes into a file. Waited for when it goes away.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Starts program with arguments; false and a message when it cannot be started.
    bool Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& errorFile,
               std::string& message);
    // The next line of its output, without the line end; false once its output has ended.
    bool ReadLine(std::string& line);
    // Waits for it to end: its exit code, or 128 + the number of the signal that ended it.
    int Wait();

private:
    int m_Pid = -1;
    std::FILE* m_Output = nullptr;
};

}  // namespace korvanta
