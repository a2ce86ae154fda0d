#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvanta {

// The debug log: one line per call, on stderr and appended to "korvanta.log" in the data
// folder. Line breaks inside a line are turned into spaces. Safe from any thread; never throws.
class Log {
public:
    static void Write(std::string_view line);

    // Quiet: nothing goes to stderr (the log file and the recent lines still get the line).
    static void SetQuiet(bool quiet);

    // The last lines written (at most 200), oldest first; tests read what was logged.
    static std::vector<std::string> RecentLines();

    // Closes the log file, forgets the recent lines and turns quiet off.
    static void ResetForTests();
};

}  // namespace korvanta
