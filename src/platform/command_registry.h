#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/launch_option_parser.h"
#include "platform/launch_options.h"

namespace korvanta {

// One subcommand of the korvanta executable. name is "" for playing the game, else one or
// two words ("balance", "save show").
struct CommandInfo {
    std::string name;
    std::string summary;        // one line for the command list
    std::string argumentsHelp;  // positional arguments for the usage line ("FILE"), or ""
    int minArguments = 0;
    int maxArguments = 0;
    std::vector<OptionInfo> options;  // the command's own options
    std::function<int(const LaunchOptions&)> run;
};

// The subcommands of the executable. Run picks the command named by the leading words,
// parses its options, makes them LaunchOptions::Current() and runs it. --help prints the
// command's usage; a bad command line prints one line to err and gives exit code 2.
class CommandRegistry {
public:
    static constexpr int kUsageError = 2;

    void Add(CommandInfo command);
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;

private:
    // The command named by the leading words of args and how many words it took.
    const CommandInfo* Match(const std::vector<std::string>& args, std::size_t& words) const;
    std::string Usage(const CommandInfo& command) const;
    std::string UnknownCommand(const std::vector<std::string>& args) const;

    std::vector<CommandInfo> m_Commands;
};

}  // namespace korvanta
