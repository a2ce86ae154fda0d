/*
 * Checks the way from command line text to a running command. LaunchOptionParser turns the
 * arguments into LaunchOptions or into an error of one line that names the option, and ParseNumber
 * and PositiveOptionNumber settle which texts count as numbers. CommandRegistry picks a command by
 * its leading words, hands the options to its handler and returns the handler's result. The
 * handlers here only record what they were given and return 7, which sets a command that ran apart
 * from help (0) and from a usage error.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/command_registry.h"
#include "platform/launch_option_parser.h"
#include "platform/launch_options.h"

namespace korvanta {
namespace {

using Args = std::vector<std::string>;

TEST(LaunchOptionParserTest, ReadsEveryCommonOption) {
    // Values come both as "--frames 600" and as "--waves=3", and "--screenshot-every" takes two, a
    // number and a folder. The seed is the highest unsigned 64-bit number, which a detour through
    // double or a signed type would spoil. The clock offset shows that a value may begin with a
    // dash.
    const auto result = LaunchOptionParser().Parse(
        {"--headless", "--frames", "600", "--waves=3", "--dt", "0.02", "--seed", "18446744073709551615",
         "--data-dir", "/tmp/d", "--assets", "a", "--clock-offset", "-3600.5", "--screenshot", "s.png",
         "--screenshot-every", "60", "shots", "--autoplay"});
    ASSERT_TRUE(result.ok) << result.error;
    const LaunchOptions& o = result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.waves, 3);
    EXPECT_DOUBLE_EQ(o.dt, 0.02);
    EXPECT_EQ(o.seed, 18446744073709551615ULL);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "a");
    EXPECT_DOUBLE_EQ(o.clockOffsetSeconds, -3600.5);
    EXPECT_EQ(o.screenshotPath, "s.png");
    EXPECT_EQ(o.screenshotEvery, 60);
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_TRUE(o.autoplay);
    EXPECT_FALSE(o.help);
}

TEST(LaunchOptionParserTest, DefaultsWhenNothingIsGiven) {
    const auto result = LaunchOptionParser().Parse({});
    ASSERT_TRUE(result.ok);
    EXPECT_FALSE(result.options.headless);
    // Since "--frames 0" is refused, 0 here can only mean that no frame count was given. The seed
    // has no such spare number, so it is an optional.
    EXPECT_EQ(result.options.frames, 0);
    EXPECT_DOUBLE_EQ(result.options.dt, 1.0 / 60.0);
    EXPECT_FALSE(result.options.seed.has_value());
}

TEST(LaunchOptionParserTest, ThePlayerIsScriptedHeadlessNobodyInAWindowOrTheOneAskedFor) {
    struct Case {
        Args args;
        PlayerKind player;
    };
    // A player named on the command line wins over the default, which is SCRIPTED when headless
    // and NONE in a window. "--autoplay" asks for the bot in either, and may be joined by
    // "--player bot".
    const std::vector<Case> cases = {
        {{"--headless"}, PlayerKind::SCRIPTED},
        {{}, PlayerKind::NONE},
        {{"--headless", "--player", "none"}, PlayerKind::NONE},
        {{"--player=scripted"}, PlayerKind::SCRIPTED},
        {{"--headless", "--player", "bot"}, PlayerKind::BOT},
        {{"--headless", "--autoplay"}, PlayerKind::BOT},
        {{"--autoplay", "--player", "bot"}, PlayerKind::BOT},
    };
    for (const Case& c : cases) {
        const auto result = LaunchOptionParser().Parse(c.args);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.options.Player(), c.player) << ::testing::PrintToString(c.args);
        // The bot starts with the game wherever --autoplay or --player bot asked for it.
        EXPECT_EQ(result.options.autoplay, c.player == PlayerKind::BOT) << ::testing::PrintToString(c.args);
    }
}

TEST(LaunchOptionParserTest, FrameTimesFromAMillisecondToASecondAreTaken) {
    // Both ends of the range belong to it; 0.0009 and 1.001 are refused in the table of the next
    // test.
    for (const char* dt : {"0.001", "1", "0.5", "1e-3"}) {
        const auto result = LaunchOptionParser().Parse({"--dt", dt});
        EXPECT_TRUE(result.ok) << dt << ": " << result.error;
        EXPECT_DOUBLE_EQ(result.options.dt, std::stod(dt));
    }
}

TEST(LaunchOptionParserTest, RefusesBadCommandLinesNamingTheOption) {
    struct Case {
        Args args;
        std::string mentions;
    };
    // "99999999999" is a whole number but does not fit a 32-bit int. "--seed=1" and "--seed 1" are
    // the same option, so together they are given twice, even with equal values.
    // "--screenshot-every 10" lacks its folder, "--headless" takes no value, and "--autoplay"
    // contradicts "--player none".
    const std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "10x"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-5"}, "--frames"},
        {{"--frames", "99999999999"}, "--frames"},
        {{"--waves", ""}, "--waves"},
        {{"--dt", "0"}, "--dt"},
        {{"--dt", "-0.1"}, "--dt"},
        {{"--dt", "nan"}, "--dt"},
        {{"--dt", "5"}, "--dt"},
        {{"--dt", "1e-300"}, "--dt"},
        {{"--dt", "0.0009"}, "--dt"},
        {{"--dt", "1.001"}, "--dt"},
        {{"--frames", "10", "--frames", "20"}, "--frames: given twice"},
        {{"--headless", "--headless"}, "--headless: given twice"},
        {{"--seed=1", "--seed", "1"}, "--seed: given twice"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--clock-offset", "inf"}, "--clock-offset"},
        {{"--clock-offset", "soon"}, "--clock-offset"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--screenshot-every", "10"}, "--screenshot-every"},
        {{"--screenshot-every=10"}, "--screenshot-every"},
        {{"--headless=yes"}, "--headless"},
        {{"--player", "person"}, "--player"},
        {{"--player"}, "--player"},
        {{"--autoplay", "--player", "none"}, "--autoplay"},
        {{"--frames", " 5"}, "--frames"},
        {{"--frames", "0x10"}, "--frames"},
        {{"--frames", "+5"}, "--frames"},
        {{"--clock-offset", "5 "}, "--clock-offset"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--screenshot-every", "5", ""}, "--screenshot-every"},
        {{"--assets="}, "--assets"},
    };
    for (const Case& c : cases) {
        const auto result = LaunchOptionParser().Parse(c.args);
        EXPECT_FALSE(result.ok) << c.args.front();
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
        // The message must hold no line break, because a refused command line is reported as
        // exactly one line.
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
}

// Every option of every command reads its numbers the same way, and a number handed on to
// another command line reads back as the very same value.
TEST(ParseNumberTest, TakesPlainDecimalTextOnly) {
    // number is what ParseNumber gives, with nullopt for text it refuses; positive tells whether
    // PositiveOptionNumber takes the same text. They part at infinity, zero and negative numbers,
    // which are numbers but not usable as positive options. 1e-310 is below the normal range of
    // double and still taken, while 1e400 is too large and refused.
    struct Case {
        const char* text;
        std::optional<double> number;
        bool positive;
    };
    const Case cases[] = {
        {"5", 5.0, true},
        {"0.25", 0.25, true},
        {"1e-9", 1e-9, true},
        {"1e-310", 1e-310, true},
        {"-2", -2.0, false},
        {"0", 0.0, false},
        {"inf", std::numeric_limits<double>::infinity(), false},
        {"1e400", std::nullopt, false},
        {" 5", std::nullopt, false},
        {"5 ", std::nullopt, false},
        {"0x10", std::nullopt, false},
        {"+5", std::nullopt, false},
        {"", std::nullopt, false},
        {"five", std::nullopt, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNumber<double>(c.text), c.number) << c.text;
        EXPECT_EQ(PositiveOptionNumber(c.text).has_value(), c.positive) << c.text;
    }
    // NaN stands outside the table because it equals nothing, not even itself, so comparing the
    // parsed number with an expected one would fail.
    EXPECT_FALSE(PositiveOptionNumber("nan"));
    EXPECT_EQ(ParseNumber<int>("0x10"), std::nullopt);
    EXPECT_EQ(ParseNumber<int>(" 7"), std::nullopt);
    EXPECT_EQ(ParseNumber<int>("-7"), -7);
    // The comparison is exact, so NumberText has to write enough digits: the product 1e-9 * 60.0
    // need not be the double nearest to a short decimal, and 1e-320 is subnormal.
    for (const double value : {1e-9 * 60.0, 1e-7, 6e-8, 0.1, 480.0, 1e-320}) {
        EXPECT_EQ(ParseNumber<double>(NumberText(value)), value) << NumberText(value);
    }
}

// A registry with three commands whose handlers note their name and options. Run returns the exit
// code and leaves the printed text in out and err.
class CommandRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Running a command also sets the global LaunchOptions::Current, so it is reset before and
        // after each test.
        LaunchOptions::ResetForTests();
        // The empty name is the command that runs when no command words are given. The two numbers
        // are the fewest and the most arguments it takes.
        registry.Add({"", "Plays.", "", 0, 0, {}, [this](const LaunchOptions& o) { return Record("play", o); }});
        // Exactly one FILE. An option whose value name is empty, like "--raw", is a flag;
        // "--world" below names its value N and needs one.
        registry.Add({"save show", "Shows a save.", "FILE", 1, 1, {{"--raw", "", "print the raw file"}},
                      [this](const LaunchOptions& o) { return Record("save show", o); }});
        registry.Add({"balance", "Prints the table.", "", 0, 0, {{"--world", "N", "world to print"}},
                      [this](const LaunchOptions& o) { return Record("balance", o); }});
    }
    void TearDown() override { LaunchOptions::ResetForTests(); }

    int Record(const std::string& name, const LaunchOptions& o) {
        ran = name;
        seen = o;
        return 7;
    }
    int Run(const Args& args) {
        // Emptied first, so that both streams hold the text of the latest run alone.
        out.str("");
        err.str("");
        return registry.Run(args, out, err);
    }

    CommandRegistry registry;
    std::string ran;
    LaunchOptions seen;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(CommandRegistryTest, PicksTheCommandAndHandsItsOptionsOver) {
    EXPECT_EQ(Run({"--headless", "--frames", "10"}), 7);
    EXPECT_EQ(ran, "play");
    EXPECT_EQ(seen.frames, 10);
    EXPECT_EQ(LaunchOptions::Current().frames, 10);

    // "--raw" is a flag, so the word after it is the FILE argument and not its value. The command
    // words themselves are not among the arguments.
    EXPECT_EQ(Run({"save", "show", "--raw", "profile.dat", "--data-dir", "d"}), 7);
    EXPECT_EQ(ran, "save show");
    EXPECT_EQ(seen.command, "save show");
    EXPECT_EQ(seen.arguments, Args{"profile.dat"});
    EXPECT_EQ(seen.extra.count("--raw"), 1u);
    EXPECT_EQ(seen.dataDir, "d");

    EXPECT_EQ(Run({"balance", "--world=2"}), 7);
    EXPECT_EQ(seen.extra.at("--world"), "2");
}

TEST_F(CommandRegistryTest, BadCommandLinesExitWithTwoAndOneLine) {
    // "--raw" and "--world" each belong to one command and are unknown to the others, and "save
    // show" fails with no argument as well as with two.
    const std::vector<Args> cases = {
        {"--nope"},
        {"--frames", "abc"},
        {"fly"},
        {"save", "show"},
        {"save", "show", "a", "b"},
        {"balance", "--raw"},
        {"--world", "2"},
        {"balance", "extra"},
        {"balance", "--world", ""},
        {"balance", "--world="},
    };
    for (const Args& args : cases) {
        ran.clear();
        EXPECT_EQ(Run(args), CommandRegistry::kUsageError) << args.front();
        EXPECT_TRUE(ran.empty());
        const std::string line = err.str();
        // Needed before the next check: on empty text find gives npos and size() - 1 wraps round
        // to the same value, so the comparison would pass with nothing printed.
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    }
}

TEST_F(CommandRegistryTest, AnUnknownSubCommandIsNamedWithTheOnesThereAre) {
    // A second "save" command, so the message has two names to list; they come in the order they
    // were added.
    registry.Add({"save import", "Imports a save.", "FILE", 1, 1, {}, [this](const LaunchOptions& o) { return Record("save import", o); }});
    // An option does not count as the missing sub-command, so "save --data-dir d" is told the same
    // as a bare "save". "fly" begins no command, so there is nothing to list for it.
    const std::pair<Args, std::string> cases[] = {
        {{"save", "bogus"}, "korvanta save: unknown command \"bogus\" (show, import)"},
        {{"save"}, "korvanta save: needs a command (show, import)"},
        {{"save", "--data-dir", "d"}, "korvanta save: needs a command (show, import)"},
        {{"fly"}, "korvanta: unknown command \"fly\""},
    };
    for (const auto& [args, said] : cases) {
        EXPECT_EQ(Run(args), CommandRegistry::kUsageError) << said;
        EXPECT_EQ(err.str(), said + " (try korvanta --help)\n");
        EXPECT_TRUE(ran.empty());
    }
}

TEST_F(CommandRegistryTest, HelpOnEveryCommandRunsNothing) {
    // Help comes before the argument check: "save show --help" has no FILE and still exits with 0.
    for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"save", "show", "--help"}, Args{"balance", "--help"}}) {
        ran.clear();
        EXPECT_EQ(Run(args), 0);
        EXPECT_TRUE(ran.empty());
        EXPECT_NE(out.str().find("usage: korvanta"), std::string::npos);
        EXPECT_NE(out.str().find("--headless"), std::string::npos);
    }
    Run({"save", "show", "--help"});
    EXPECT_NE(out.str().find("--raw"), std::string::npos);
    Run({"--help"});
    EXPECT_NE(out.str().find("balance"), std::string::npos);
}

}  // namespace
}  // namespace korvanta
