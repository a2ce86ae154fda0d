/*
 * Checks a store of integers and strings that writes its JSON file on every change, with no save
 * call. Tests change values through one object and read them through a new one on the same path,
 * which shows what reached the disk. Shared uses prefs.json in the data folder, and ResetForTests
 * makes the next call load it again. Damaged files, foreign values and failed writes must cost no
 * more than the values concerned and leave a line in the log.
 */
#include "services_fixture.h"

#include <unistd.h>

namespace korvanta {
namespace {

using PreferencesTest = ServicesTest;

TEST_F(PreferencesTest, ValuesSurviveAReloadWithoutAnySaveCall) {
    {
        Preferences& prefs = Preferences::Shared();
        prefs.SetInt("tmb", 2);
        // The two literals join into the single key "LastTimeAddtmb".
        prefs.SetString("LastTimeAdd" "tmb", "2026-12-23 17:05:00");
        // Quotes and a two-byte UTF-8 letter inside a string value test the escaping on the way
        // out and back.
        prefs.SetString("SuperFetch", "{\"gem\":5,\"name\":\"caf\xC3\xA9\"}");
        prefs.SetInt("key_tutorial_Merge", -1);
        // Overwrites the 2 set above; the reload must find the later value.
        prefs.SetInt("tmb", 1);
    }
    // As if the process had died here: nothing was closed or flushed by hand.
    Preferences::ResetForTests();
    const Preferences& reloaded = Preferences::Shared();
    EXPECT_EQ(reloaded.FilePath(), PathOf("prefs.json"));
    EXPECT_EQ(reloaded.GetInt("tmb", 0), 1);
    EXPECT_EQ(reloaded.GetString("LastTimeAdd" "tmb", ""), "2026-12-23 17:05:00");
    EXPECT_EQ(reloaded.GetString("SuperFetch", ""), "{\"gem\":5,\"name\":\"caf\xC3\xA9\"}");
    EXPECT_EQ(reloaded.GetInt("key_tutorial_Merge", 0), -1);
}

// Changes that cannot be written (a folder stands where the file goes) are told once, not
// once a change, and the failure stays known until a write goes through again.
TEST_F(PreferencesTest, AFileThatCannotBeWrittenIsToldOnceAndKnownUntilAWriteGoesThrough) {
    ASSERT_TRUE(Files::CreateFolder(PathOf("blocked.json")).ok);
    Preferences prefs(PathOf("blocked.json"));
    EXPECT_FALSE(prefs.LastWriteFailed());
    for (int wave = 1; wave <= 5; ++wave) prefs.SetInt("wave", wave);
    EXPECT_TRUE(prefs.LastWriteFailed());
    // Five changes failed, yet there is one line: repeated failures of the same kind are not
    // logged again.
    EXPECT_EQ(LoggedWith("Preferences not saved").size(), 1u);
    ASSERT_EQ(::rmdir(PathOf("blocked.json").c_str()), 0);
    // With the folder gone the path is free, and the next change both writes the file and clears
    // the failure.
    prefs.SetInt("wave", 6);
    EXPECT_FALSE(prefs.LastWriteFailed());
    EXPECT_EQ(Preferences(PathOf("blocked.json")).GetInt("wave", 0), 6);
}

TEST_F(PreferencesTest, DefaultsCoverMissingKeysAndTheOtherKind) {
    Preferences prefs(PathOf("prefs.json"));
    prefs.SetInt("rate", 1);
    prefs.SetString("wewewewe", "x");
    EXPECT_EQ(prefs.GetInt("asasasas", 7), 7);
    // "rate" holds an integer; it is not turned into text, so the caller's default comes back. The
    // next check is the same the other way round.
    EXPECT_EQ(prefs.GetString("rate", "none"), "none");
    EXPECT_EQ(prefs.GetInt("wewewewe", 3), 3);
    EXPECT_TRUE(prefs.HasKey("rate"));
    prefs.DeleteKey("rate");
    EXPECT_FALSE(Preferences(PathOf("prefs.json")).HasKey("rate"));
}

TEST_F(PreferencesTest, ADamagedFileStartsEmptyIsKeptAsideAndIsReplacedByTheNextChange) {
    WriteFile("prefs.json", "{\"tmb\": 2, \"Super");
    Preferences prefs(PathOf("prefs.json"));
    EXPECT_FALSE(prefs.HasKey("tmb"));
    EXPECT_EQ(LoggedWith("damaged").size(), 1u);
    // The aside copy holds the damaged text unchanged, so nothing is lost when the next change
    // writes a new prefs.json.
    EXPECT_EQ(ReadFile("prefs.json.damaged"), "{\"tmb\": 2, \"Super");

    prefs.SetInt("tmb", 1);
    EXPECT_EQ(Preferences(PathOf("prefs.json")).GetInt("tmb", 0), 1);
}

TEST_F(PreferencesTest, ValuesOfAnotherTypeInTheFileAreSkippedOneByOne) {
    // 4294967296 is 2 to the power of 32, beyond a 32-bit int; cut to 32 bits it would read as 0.
    // A fraction and a list fit neither kind.
    WriteFile("prefs.json", R"({"tmb": 2, "half": 1.5, "huge": 4294967296, "list": [1], "name": "ok"})");
    const Preferences prefs(PathOf("prefs.json"));
    EXPECT_EQ(prefs.GetInt("tmb", 0), 2);
    EXPECT_EQ(prefs.GetString("name", ""), "ok");
    for (const char* skipped : {"half", "huge", "list"}) {
        EXPECT_FALSE(prefs.HasKey(skipped)) << skipped;
        EXPECT_EQ(LoggedWith(std::string("\"") + skipped + "\"").size(), 1u) << skipped;
    }
}

TEST_F(PreferencesTest, AWriteTornBeforeTheRenameLeavesThePreviousValues) {
    {
        Preferences prefs(PathOf("prefs.json"));
        prefs.SetInt("tmb", 2);
        Files::SimulateCrashBeforeRename(true);
        // The 0 gets as far as the temp file, while prefs.json keeps the 2 from the write before.
        prefs.SetInt("tmb", 0);
        EXPECT_EQ(LoggedWith("Preferences not saved").size(), 1u);
    }
    // The switch is static and outlives the object above, so it is turned off by hand.
    Files::SimulateCrashBeforeRename(false);
    EXPECT_TRUE(Files::Exists(Files::TempPathOf(PathOf("prefs.json")))) << "the crash left its temp file";
    const Preferences reloaded(PathOf("prefs.json"));
    // The default of -1 differs from both values written, so a 2 can only have come from the file.
    EXPECT_EQ(reloaded.GetInt("tmb", -1), 2);
}

}  // namespace
}  // namespace korvanta
