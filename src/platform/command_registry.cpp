/*
 * Turns a command line into one call of a registered command and returns its exit code. Run has
 * Match pick the command, parses the remaining words with that command's own options, checks the
 * argument count and publishes the result as the current options before calling it. Bad input ends
 * earlier with one line on err, and a help request ends with the usage text on out.
 */
#include "platform/command_registry.h"

#include <ostream>

namespace korvanta {

void CommandRegistry::Add(CommandInfo command) {
    // A repeated name replaces the earlier command in place, so names stay unique and the order of
    // the help list does not change.
    for (CommandInfo& existing : m_Commands) {
        if (existing.name == command.name) {
            existing = std::move(command);
            return;
        }
    }
    m_Commands.push_back(std::move(command));
}

const CommandInfo* CommandRegistry::Match(const std::vector<std::string>& args, std::size_t& words) const {
    const CommandInfo* best = nullptr;
    words = 0;
    for (const CommandInfo& command : m_Commands) {
        std::string name;
        // Tries the first zero, one and two words as a name and keeps the longest hit. With "save
        // show a.txt" it compares "", "save" and "save show", so words becomes 2 if "save show" is
        // registered.
        for (std::size_t n = 0; n <= args.size() && n <= 2; ++n) {
            if (name == command.name && (best == nullptr || n > words)) {
                best = &command;
                words = n;
            }
            // The size test must come first because it guards args[n]. An option or an empty word
            // ends the name, so "save --x show" can match no more than "save".
            if (n == args.size() || args[n].empty() || args[n][0] == '-') break;
            name += (n == 0 ? "" : " ") + args[n];
        }
    }
    return best;
}

// "korvanta save: unknown command "bogus" (show, import)" when the first word starts
// commands of two words, else "korvanta: unknown command "bogus"".
std::string CommandRegistry::UnknownCommand(const std::vector<std::string>& args) const {
    const std::string first = args.empty() ? "" : args[0];
    std::string second;
    for (const CommandInfo& command : m_Commands) {
        if (!command.name.starts_with(first + " ")) continue;
        second += (second.empty() ? "" : ", ") + command.name.substr(first.size() + 1);
    }
    if (second.empty()) return "korvanta: unknown command \"" + first + "\"";
    // "korvanta save" or "korvanta save --x" gets "needs a command", while "korvanta save bogus"
    // gets the wrong word quoted.
    const bool named = args.size() > 1 && !args[1].empty() && args[1][0] != '-';
    return "korvanta " + first + ": " + (named ? "unknown command \"" + args[1] + "\"" : std::string("needs a command")) +
           " (" + second + ")";
}

std::string CommandRegistry::Usage(const CommandInfo& command) const {
    std::string text = "usage: korvanta" + (command.name.empty() ? "" : " " + command.name) + " [options]" +
                       (command.argumentsHelp.empty() ? "" : " " + command.argumentsHelp) + "\n" +
                       command.summary + "\n\noptions:\n" + LaunchOptionParser(command.options).OptionHelp();
    if (command.name.empty() && m_Commands.size() > 1) {
        text += "\ncommands (korvanta COMMAND --help):\n";
        for (const CommandInfo& other : m_Commands) {
            if (other.name.empty()) continue;
            std::string head = "  " + other.name;
            if (head.size() < 30) head.resize(30, ' ');
            text += head + other.summary + "\n";
        }
    }
    return text;
}

int CommandRegistry::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const {
    std::size_t words = 0;
    const CommandInfo* command = Match(args, words);
    // The command with the empty name matches any line with zero words, so a mistyped command
    // would end up there. When it accepts no arguments, a leading plain word is reported as an
    // unknown command instead of an unexpected argument.
    if (command == nullptr || (words == 0 && !args.empty() && !args[0].empty() && args[0][0] != '-' &&
                               command->maxArguments == 0)) {
        err << UnknownCommand(args) << " (try korvanta --help)\n";
        return kUsageError;
    }
    const std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(words), args.end());
    LaunchOptionParser::Result parsed = LaunchOptionParser(command->options).Parse(rest);
    const std::string name = command->name.empty() ? "korvanta" : "korvanta " + command->name;
    if (!parsed.ok) {
        err << name << ": " << parsed.error << " (try " << name << " --help)\n";
        return kUsageError;
    }
    // Help is answered before the arguments are counted, so it works without the required ones.
    if (parsed.options.help) {
        out << Usage(*command);
        return 0;
    }
    const int count = static_cast<int>(parsed.options.arguments.size());
    if (count < command->minArguments || count > command->maxArguments) {
        err << name << ": " << (count > command->maxArguments ? "unexpected argument \"" + parsed.options.arguments.back() + "\""
                                                              : "missing " + command->argumentsHelp)
            << " (try " << name << " --help)\n";
        return kUsageError;
    }
    // The options must be published before the call, since run receives the current options, not
    // the local parse result.
    parsed.options.command = command->name;
    LaunchOptions::SetCurrent(parsed.options);
    return command->run(LaunchOptions::Current());
}

}  // namespace korvanta
