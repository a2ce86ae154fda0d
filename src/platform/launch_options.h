#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvanta {

// Who plays a run: nobody (the person at a window, or an idle headless run), the scripted
// stand-in that buys and merges, or the bot that plays through the input a person has.
enum class PlayerKind { NONE, SCRIPTED, BOT };

// What the korvanta command line asked for; parsed once at start-up (LaunchOptionParser)
// and readable by every module through Current().
struct LaunchOptions {
    static constexpr double kDefaultDt = 1.0 / 60.0;
    // The frame times a headless run accepts: below a millisecond a run would hardly move.
    static constexpr double kShortestDt = 0.001;
    static constexpr double kLongestDt = 1.0;

    std::string command;         // the subcommand; "" plays the game
    std::vector<std::string> arguments;  // positional arguments of the subcommand
    std::map<std::string, std::string> extra;  // options of the subcommand ("--out" -> value)

    bool help = false;
    bool headless = false;
    int frames = 0;              // 0: no frame limit
    int waves = 0;               // 0: no wave limit
    double dt = kDefaultDt;      // fixed frame time of a headless run
    std::optional<std::uint64_t> seed;
    std::string dataDir;
    std::string assetsDir;
    double clockOffsetSeconds = 0.0;
    std::string screenshotPath;
    int screenshotEvery = 0;     // 0: no periodic screenshots
    std::string screenshotDir;
    bool autoplay = false;       // the bot plays: --autoplay or --player bot
    std::optional<PlayerKind> player;  // --player; unset: scripted headless, nobody in a window
    bool verbose = false;        // the whole debug log is copied to stderr

    // Who plays this run.
    PlayerKind Player() const;

    static const LaunchOptions& Current();
    static void SetCurrent(LaunchOptions options);
    // Back to the defaults.
    static void ResetForTests();
};

}  // namespace korvanta
