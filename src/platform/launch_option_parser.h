#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/launch_options.h"
#include "platform/number_text.h"

namespace korvanta {

// An option of one subcommand beyond the common ones ("--out FILE").
struct OptionInfo {
    std::string name;  // with the dashes: "--out"
    std::string valueName;  // "" for a flag without a value
    std::string help;
};

// A finite number above zero, as the limits of a run are given ("--max-minutes 0.5"), read
// as every number on the command line is (ParseNumber).
std::optional<double> PositiveOptionNumber(std::string_view text);

// Reads the options every command shares, plus a command's own, into LaunchOptions:
//   --headless --frames N --waves N --dt S --seed N --data-dir DIR --assets DIR
//   --clock-offset SECONDS --screenshot PATH --screenshot-every K DIR --autoplay --player WHO --verbose --help
// Values follow as the next argument or after '=' ("--frames=10"). Arguments that are no
// options are collected in order as the command's positional arguments. No option takes an
// empty value.
class LaunchOptionParser {
public:
    struct Result {
        bool ok = true;
        std::string error;  // one line naming the option and the bad value
        LaunchOptions options;
    };

    explicit LaunchOptionParser(std::vector<OptionInfo> commandOptions = {});

    Result Parse(const std::vector<std::string>& args) const;

    // The option lines of --help: the command's own first, then the common ones.
    std::string OptionHelp() const;

private:
    std::vector<OptionInfo> m_CommandOptions;
};

}  // namespace korvanta
