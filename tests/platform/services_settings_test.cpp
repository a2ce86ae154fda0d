/*
 * Checks how settings are read from a JSON file laid over built-in defaults: an accepted value
 * replaces its default, a refused one leaves it in place and adds one line to the log. The tests
 * write settings.json into the fixture's folder first and only then build the settings, either the
 * shared ones or a local object given the path. Values are read back through the typed getters,
 * complaints through the recent log lines. The log is shared state, so a test that counts lines
 * relies on nothing else having logged before it.
 */
#include "services_fixture.h"

namespace korvanta {
namespace {

using SettingsTest = ServicesTest;

TEST_F(SettingsTest, WithoutAFileEverySettingHasItsDefault) {
    const Settings& settings = Settings::Shared();
    EXPECT_EQ(settings.GetString("SaveCipherKey"), "morak");
    EXPECT_EQ(settings.GetNumber("AdsFillRate"), 1.0);
    EXPECT_EQ(settings.GetStrings("AdsTestDeviceIds").size(), 5u);
    // Having no file is a normal start, so it must not leave a complaint behind.
    EXPECT_TRUE(Log::RecentLines().empty());
}

TEST_F(SettingsTest, TheFileInTheDataFolderOverridesDefaults) {
    WriteFile("settings.json", R"({"SaveCipherKey": "other", "AdsFillRate": 0.25,
                                   "AdsTestDeviceIds": ["ABCDEF0123456789abcdef0123456789"]})");
    const Settings& settings = Settings::Shared();
    EXPECT_EQ(settings.GetString("SaveCipherKey"), "other");
    EXPECT_EQ(settings.GetNumber("AdsFillRate"), 0.25);
    // A list from the file replaces the default list whole and is not merged with it: five entries
    // become one.
    EXPECT_EQ(settings.GetStrings("AdsTestDeviceIds"),
              std::vector<std::string>{"ABCDEF0123456789abcdef0123456789"});
    EXPECT_EQ(settings.GetNumber("AdsLoadDelaySeconds"), 0.5) << "keys not in the file keep their defaults";
}

TEST_F(SettingsTest, BadValuesAreReportedByNameAndLineAndKeepTheirDefaults) {
    WriteFile("settings.json",
              "{\n"
              "  \"AdsFillRate\": 1.5,\n"
              "  \"SaveCipherKey\": 12,\n"
              "  \"AdsTestDeviceIds\": [\"not-hex\"],\n"
              "  \"AdsLoadDelaySeconds\": 2,\n"
              "  \"Colour\": \"red\"\n"
              "}\n");
    const Settings settings(PathOf("settings.json"));
    EXPECT_EQ(settings.GetNumber("AdsFillRate"), 1.0);
    EXPECT_EQ(settings.GetString("SaveCipherKey"), "morak");
    // The refused list has one entry, so a size of five can only be the default.
    EXPECT_EQ(settings.GetStrings("AdsTestDeviceIds").size(), 5u);
    EXPECT_EQ(settings.GetNumber("AdsLoadDelaySeconds"), 2.0);

    const std::pair<const char*, const char*> reported[] = {
        {"line 2: \"AdsFillRate\"", "from 0 to 1"},
        {"line 3: \"SaveCipherKey\"", "must be a text"},
        {"line 4: \"AdsTestDeviceIds\"", "32 hexadecimal digits"},
        {"line 6: \"Colour\"", "not a known setting"},
    };
    for (const auto& [where, what] : reported) {
        const std::vector<std::string> lines = LoggedWith(where);
        // An ASSERT, because lines[0] is read next and does not exist in an empty list.
        ASSERT_EQ(lines.size(), 1u) << where;
        EXPECT_NE(lines[0].find(PathOf("settings.json")), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(what), std::string::npos) << lines[0];
    }
    EXPECT_EQ(Log::RecentLines().size(), 4u);
}

// A number text at the edge of what a double holds never stops the game: it is taken when it
// reads as a number in range, and otherwise refused with one line and the default kept.
TEST_F(SettingsTest, NumbersAtTheEdgesOfADoubleAreTakenOrRefusedWithOneLine) {
    struct Case {
        const char* text;
        bool taken;
    };
    // The texts must suit every key below, the one limited to 0 to 1 included. 1e-400 is too small
    // for a double and counts as 0, and -0 equals 0, so both are taken. 1e400 is too large for a
    // double, 1e308 fits one but is out of range, and -1e-310 is refused because it is below zero,
    // however little.
    const Case cases[] = {
        {"1e-310", true}, {"4.9e-324", true}, {"-0", true}, {"1e-400", true},
        {"1e400", false}, {"-1e-310", false}, {"1e308", false}, {"123456789012345678901234567890", false},
    };
    const char* numbers[] = {"AdsFillRate",          "AdsLoadDelaySeconds", "AdsVideoSeconds",
                             "AdsRandomSeed",        "AnalyticsCheckSeconds", "AutoSaveSeconds",
                             "AutoplayVideoGapMinutes"};
    for (const Case& c : cases) {
        for (const char* key : numbers) {
            // Cleared in each round, so the lines counted belong to one key and one text.
            Log::ResetForTests();
            WriteFile("settings.json", std::string("{\"") + key + "\": " + c.text + "}");
            const double fallback = Settings().GetNumber(key);
            const Settings settings(PathOf("settings.json"));
            const std::vector<std::string> lines = Log::RecentLines();
            if (c.taken) {
                EXPECT_EQ(settings.GetNumber(key), std::strtod(c.text, nullptr)) << key << " " << c.text;
                EXPECT_TRUE(lines.empty()) << key << " " << c.text;
            } else {
                EXPECT_EQ(settings.GetNumber(key), fallback) << key << " " << c.text;
                ASSERT_EQ(lines.size(), 1u) << key << " " << c.text;
                EXPECT_NE(lines[0].find("settings.json"), std::string::npos) << lines[0];
                EXPECT_NE(lines[0].find("default"), std::string::npos) << lines[0];
            }
        }
    }
}

TEST_F(SettingsTest, AFileThatDoesNotParseKeepsAllDefaultsAndNeverLogsTheKey) {
    WriteFile("settings.json", "{\n  \"SaveCipherKey\": hush-secret\n}");
    const Settings settings(PathOf("settings.json"));
    EXPECT_EQ(settings.GetString("SaveCipherKey"), "morak");
    const std::vector<std::string> lines = Log::RecentLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("settings.json"), std::string::npos);
    EXPECT_NE(lines[0].find("line 2"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("hush"), std::string::npos) << lines[0];

    WriteFile("settings.json", R"(["SaveCipherKey", "hush-secret"])");
    // Valid JSON, but a list where an object is expected: the defaults stay and nothing from the
    // list reaches the log.
    const Settings notAnObject(PathOf("settings.json"));
    EXPECT_EQ(notAnObject.GetString("SaveCipherKey"), "morak");
    EXPECT_TRUE(LoggedWith("hush").empty());
}

TEST_F(SettingsTest, AskingForAnUnknownKeyOrKindGivesNothing) {
    const Settings settings;
    // A wrong key or kind gives the empty value of the type asked for, not the setting's default
    // and not an exception.
    EXPECT_EQ(settings.GetString("NoSuchKey"), "");
    EXPECT_EQ(settings.GetNumber("SaveCipherKey"), 0.0);
    EXPECT_TRUE(settings.GetStrings("AdsFillRate").empty());
    EXPECT_EQ(LoggedWith("NoSuchKey").size(), 1u);
    EXPECT_TRUE(LoggedWith("morak").empty());
}

}  // namespace
}  // namespace korvanta
