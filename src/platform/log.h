#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvanta {

// The debug log: one line per call, appended to "korvanta.log" in the data folder. Debug
// lines stay there (stderr gets them too when verbose); warnings and errors also go to stderr,
// and so do the game's own error lines written as debug lines ("Erro  …", "Errr …",
// "Save Error …"). Line breaks inside a line are turned into spaces. Safe from any thread;
// never throws.
class Log {
public:
    static void Write(std::string_view line);
    // Something the person running the game should know: a refused file, a missing picture.
    static void Warn(std::string_view line);

    // Quiet: nothing goes to stderr (the log file and the recent lines still get the line).
    static void SetQuiet(bool quiet);
    // Verbose: every line goes to stderr as well.
    static void SetVerbose(bool verbose);

    // The last lines written (at most 200), oldest first; tests read what was logged.
    static std::vector<std::string> RecentLines();

    // Closes the log file, forgets the recent lines and turns quiet and verbose off.
    static void ResetForTests();
};

}  // namespace korvanta
