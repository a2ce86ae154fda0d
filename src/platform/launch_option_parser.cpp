/*
 * Turns command-line arguments into LaunchOptions and prints the matching help lines. Parse walks
 * the arguments once: it looks each option up in the command's own table and then in the common
 * one, gathers as many values as the table row asks for, and stores them in extra or, through
 * ApplyCommon, in a typed field. The converters report bad text by throwing ParseError, which
 * Parse catches and hands back as an error line. The tables drive both parsing and help, so their
 * value names are more than display text.
 */
#include "platform/launch_option_parser.h"

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>

namespace korvanta {

namespace {

// Carries a message from the converters up to the catch in Parse, which copies it into
// Result::error.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The value name decides how many values Parse collects (see ValueCount). A new row also needs a
// branch in ApplyCommon: Parse accepts whatever is listed here and does not look at ApplyCommon's
// result.
const std::vector<OptionInfo>& CommonOptions() {
    static const std::vector<OptionInfo> options = {
        {"--headless", "", "run with no window, at a fixed frame time"},
        {"--frames", "N", "stop after N frames"},
        {"--waves", "N", "stop after N waves"},
        {"--dt", "S", "frame time in seconds of a headless run, 0.001 to 1 (default 1/60)"},
        {"--seed", "N", "seed of the game's random generator"},
        {"--data-dir", "DIR", "folder for saves, preferences, settings and the log"},
        {"--assets", "DIR", "the assets folder"},
        {"--clock-offset", "SECONDS", "shift the local wall clock the game sees (may be negative)"},
        {"--screenshot", "PATH", "write a PNG of the last frame"},
        {"--screenshot-every", "K DIR", "write a PNG every K frames into DIR"},
        {"--autoplay", "", "let a bot play through the same input a person uses (--player bot)"},
        {"--player", "WHO", "who plays: none, scripted (buys, merges, places) or bot; default scripted headless, none in a window"},
        {"--verbose", "", "copy the whole debug log to standard error"},
        {"--help", "", "show this help"},
    };
    return options;
}

template <class T>
T Number(const std::string& option, const std::string& text) {
    const std::optional<T> value = ParseNumber<T>(text);
    if (!value) throw ParseError(option + ": not a valid number: \"" + text + "\"");
    return *value;
}

int Positive(const std::string& option, const std::string& text) {
    const int value = Number<int>(option, text);
    if (value <= 0) throw ParseError(option + ": must be a positive whole number, got \"" + text + "\"");
    return value;
}

double Finite(const std::string& option, const std::string& text) {
    const double value = Number<double>(option, text);
    if (!std::isfinite(value)) throw ParseError(option + ": must be a finite number, got \"" + text + "\"");
    return value;
}

// The match is exact, so "Bot" is refused.
PlayerKind Who(const std::string& option, const std::string& text) {
    if (text == "none") return PlayerKind::NONE;
    if (text == "scripted") return PlayerKind::SCRIPTED;
    if (text == "bot") return PlayerKind::BOT;
    throw ParseError(option + ": must be none, scripted or bot, got \"" + text + "\"");
}


// Stores one common option; false when name is none of them.
bool ApplyCommon(const std::string& name, const std::vector<std::string>& values, LaunchOptions& o) {
    // Parse has already collected as many values as the option's row asks for, so v(0), and v(1)
    // for a two-value option, exist.
    const auto v = [&](std::size_t i) -> const std::string& { return values[i]; };
    if (name == "--headless") o.headless = true;
    else if (name == "--autoplay") o.autoplay = true;
    else if (name == "--player") {
        o.player = Who(name, v(0));
        // Only ever switches autoplay on, so --autoplay and --player may come in either order;
        // Parse checks afterwards that they agree.
        o.autoplay = o.autoplay || o.player == PlayerKind::BOT;
    } else if (name == "--verbose") o.verbose = true;
    else if (name == "--help") o.help = true;
    else if (name == "--frames") o.frames = Positive(name, v(0));
    else if (name == "--waves") o.waves = Positive(name, v(0));
    else if (name == "--dt") {
        o.dt = Finite(name, v(0));
        // Both ends are accepted. Finite has to run first, because a NaN would pass both
        // comparisons.
        if (o.dt < LaunchOptions::kShortestDt || o.dt > LaunchOptions::kLongestDt) {
            throw ParseError(name + ": must be from 0.001 to 1 second, got \"" + v(0) + "\"");
        }
    } else if (name == "--seed") o.seed = Number<std::uint64_t>(name, v(0));
    else if (name == "--data-dir") o.dataDir = v(0);
    else if (name == "--assets") o.assetsDir = v(0);
    else if (name == "--clock-offset") o.clockOffsetSeconds = Finite(name, v(0));
    else if (name == "--screenshot") o.screenshotPath = v(0);
    else if (name == "--screenshot-every") {
        o.screenshotEvery = Positive(name, v(0));
        o.screenshotDir = v(1);
    } else return false;
    return true;
}

// Counts by the shape of the value name: "" gives 0, "N" gives 1, and a name with a space, such as
// "K DIR", gives 2.
std::size_t ValueCount(const OptionInfo& option) {
    if (option.valueName.empty()) return 0;
    return option.valueName.find(' ') == std::string::npos ? 1 : 2;
}

const OptionInfo* FindOption(const std::vector<OptionInfo>& list, const std::string& name) {
    for (const OptionInfo& option : list) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

}  // namespace

// Answers with nullopt instead of a ParseError, so it can be called outside Parse. "0.5" gives
// 0.5; "0", "-1" and text that is no number give nothing.
std::optional<double> PositiveOptionNumber(std::string_view text) {
    const std::optional<double> value = ParseNumber<double>(text);
    if (!value || !std::isfinite(*value) || *value <= 0.0) return std::nullopt;
    return value;
}

LaunchOptionParser::LaunchOptionParser(std::vector<OptionInfo> commandOptions)
    : m_CommandOptions(std::move(commandOptions)) {}

LaunchOptionParser::Result LaunchOptionParser::Parse(const std::vector<std::string>& args) const {
    Result result;
    std::set<std::string> given;
    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            // An empty argument and a lone "-" count as positional. Anything longer that starts
            // with a dash must be a known option, so "-5" standing alone is an error.
            if (arg.size() < 2 || arg[0] != '-') {
                result.options.arguments.push_back(arg);
                continue;
            }
            std::string name = arg == "-h" ? "--help" : arg;
            std::optional<std::string> inlineValue;
            // Splits at the first '=' only, so "--out=a=b" gives the value "a=b". It must happen
            // before the lookup, which compares whole names.
            if (const auto eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name = name.substr(0, eq);
            }
            // The command's table is searched first, so its own option hides a common one of the
            // same name.
            const OptionInfo* option = FindOption(m_CommandOptions, name);
            const bool own = option != nullptr;
            if (!own) option = FindOption(CommonOptions(), name);
            if (option == nullptr) throw ParseError("unknown option " + name);
            // No option repeats: a second value would silently win over the first.
            if (!given.insert(option->name).second) throw ParseError(name + ": given twice");
            const std::size_t count = ValueCount(*option);
            std::vector<std::string> values;
            if (inlineValue) {
                // The '=' form can carry just one value: "--headless=1" and "--screenshot-every=5"
                // are both refused.
                if (count != 1) throw ParseError(name + ": takes " + (count == 0 ? "no value" : "two values"));
                values.push_back(*inlineValue);
            }
            // Moves the outer index too, so a value is not read again as an argument. The next
            // argument is taken even if it starts with a dash, which lets "--clock-offset -3600"
            // work. After an inline value the loop has nothing left to do.
            while (values.size() < count) {
                if (++i >= args.size()) throw ParseError(name + ": needs " + option->valueName);
                values.push_back(args[i]);
            }
            // Catches both "--frames=" and a separate empty argument.
            for (const std::string& value : values) {
                if (value.empty()) throw ParseError(name + ": needs a non-empty value");
            }
            if (own) {
                // A flag is stored with an empty text, so the presence of its key is what shows it
                // was given.
                result.options.extra[name] = values.empty() ? "" : values.front();
            } else {
                ApplyCommon(name, values, result.options);
            }
        }
        // Waits until all arguments are read, since the two options can come in either order. With
        // --player unset the value falls back to BOT and passes; "--autoplay --player none" fails.
        if (result.options.autoplay && result.options.player.value_or(PlayerKind::BOT) != PlayerKind::BOT) {
            throw ParseError("--autoplay: the bot plays, but --player asks for another player");
        }
    } catch (const ParseError& e) {
        // The options read before the error stay in the result, so a caller must check ok before
        // using them.
        result.ok = false;
        result.error = e.what();
    }
    return result;
}

std::string LaunchOptionParser::OptionHelp() const {
    std::string text;
    for (const auto* list : {&m_CommandOptions, &CommonOptions()}) {
        for (const OptionInfo& option : *list) {
            std::string head = "  " + option.name + (option.valueName.empty() ? "" : " " + option.valueName);
            // Pads short heads so the help texts start in the same column; the test is needed
            // because resize would cut a longer head.
            if (head.size() < 30) head.resize(30, ' ');
            text += head + option.help + "\n";
        }
    }
    return text;
}

}  // namespace korvanta
