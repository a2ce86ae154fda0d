/*
 * Checks how settings combine built-in defaults with an optional settings.json in the data folder.
 * Each value in the file is judged by itself: a good one replaces its default, a bad one is logged
 * and the default stays. The tests write the file before they create or first ask for a Settings
 * object, then compare both the values and the log lines. Log checks also make sure that the
 * cipher key's text does not show up there.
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
    // A missing file is a normal case and leaves no line in the log.
    EXPECT_TRUE(Log::RecentLines().empty());
}

TEST_F(SettingsTest, TheFileInTheDataFolderOverridesDefaults) {
    WriteFile("settings.json", R"({"SaveCipherKey": "other", "AdsFillRate": 0.25,
                                   "AdsTestDeviceIds": ["ABCDEF0123456789abcdef0123456789"]})");
    const Settings& settings = Settings::Shared();
    EXPECT_EQ(settings.GetString("SaveCipherKey"), "other");
    EXPECT_EQ(settings.GetNumber("AdsFillRate"), 0.25);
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
        ASSERT_EQ(lines.size(), 1u) << where;
        EXPECT_NE(lines[0].find(PathOf("settings.json")), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(what), std::string::npos) << lines[0];
    }
    EXPECT_EQ(Log::RecentLines().size(), 4u);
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

    // This parses, but the root is an array, so there are no named settings to read and the
    // defaults hold.
    WriteFile("settings.json", R"(["SaveCipherKey", "hush-secret"])");
    const Settings notAnObject(PathOf("settings.json"));
    EXPECT_EQ(notAnObject.GetString("SaveCipherKey"), "morak");
    EXPECT_TRUE(LoggedWith("hush").empty());
}

TEST_F(SettingsTest, AskingForAnUnknownKeyOrKindGivesNothing) {
    const Settings settings;
    EXPECT_EQ(settings.GetString("NoSuchKey"), "");
    // Asking for a text setting as a number gives 0.0, not a converted value or an error.
    EXPECT_EQ(settings.GetNumber("SaveCipherKey"), 0.0);
    EXPECT_TRUE(settings.GetStrings("AdsFillRate").empty());
    EXPECT_EQ(LoggedWith("NoSuchKey").size(), 1u);
    // The wrong-kind request above must not put the key's value into the log.
    EXPECT_TRUE(LoggedWith("morak").empty());
}

}  // namespace
}  // namespace korvanta
