/*
 * Feeds damaged, oversized and outdated saves to the profile loader and to the import, and checks
 * that both follow the same rules: where loading repairs a field, import refuses the text and
 * names it. A launch can draw on the save file and on the copy under the "SuperFetch" preference.
 * The tests set these up, launch, and look at which source was loaded, what was kept aside and
 * what ends up on disk. Later tests push growth in play up to the loader's bounds and count how
 * often a failed save is announced.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "config/game_data.h"
#include "foundation/event_manager.h"
#include "platform/json_depth.h"
#include "profile/profile_field_check.h"
#include "profile/profile_json.h"
#include "profile/save_transfer.h"
#include "profile_manager_fixture.h"

namespace korvanta {
namespace {

// A saved profile text of a player at the given wave.
std::string PlayerAt(int wave) {
    // The test of the kept copy compares the text of one call with that of a later one, so equal
    // waves have to give equal texts.
    PlayerProfile p;
    p.CreateNewProfile();
    p.wave = wave;
    p.reLv = wave;
    p.PrepareDataToSave();
    return p.ToJsonString();
}

// A profile whose gData is nested depth levels deep.
std::string NestedProfile(int depth) {
    // Depth 2 gives {"wave":9,"gData":[[]]}. The brackets match, so it is the depth and not the
    // syntax that makes the text unreadable.
    std::string text = R"({"wave":9,"gData":)";
    text.append(static_cast<std::size_t>(depth), '[');
    text.append(static_cast<std::size_t>(depth), ']');
    return text + "}";
}

using HostileSaveTest = ProfileManagerTest;

TEST_F(HostileSaveTest, ASaveNestedTooDeepIsUnreadableFallsBackAndIsKeptAside) {
    // A parser that calls itself for each bracket could run out of stack at this depth, so the
    // limit has to act before that.
    WriteSaveFile(NestedProfile(70000));
    Preferences::Shared().SetString("SuperFetch", PlayerAt(23));
    EXPECT_EQ(Launch().LoadedFrom(), "SuperFetch");
    EXPECT_EQ(Profile().GetCurrentLevel(), 23);
    EXPECT_EQ(SaveFile::Read(PathOf("/atad/mi.dat.bad")).text, NestedProfile(70000));
    EXPECT_GE(LoggedCount(JsonDepth::TooDeepMessage()), 1);

    // The copy nested too deep as well: a new player, never a crash.
    Preferences::Shared().SetString("SuperFetch", NestedProfile(70000));
    WriteSaveFile(NestedProfile(70000));
    // Neither source can be read now, which leaves a new player as the last resort.
    EXPECT_EQ(Relaunch().LoadedFrom(), "new");
}

TEST_F(HostileSaveTest, ImportRefusesTextNestedTooDeepAndLeavesTheSave) {
    WriteSaveFile(PlayerAt(5));
    const std::string before = SavedFileText();
    // Import answers with the reason for a refusal, and with an empty text when it has taken the
    // profile.
    const std::string refused = SaveTransfer::Import(NestedProfile(70000));
    EXPECT_NE(refused.find(JsonDepth::TooDeepMessage()), std::string::npos) << refused;
    EXPECT_EQ(SavedFileText(), before);
}

// Each loaded integer gets its range: what loading sets it to, and what import says.
struct BoundCase {
    const char* json;
    const char* field;  // as import names it
    std::function<int(const PlayerProfile&)> value;
    // The value once loading is done, which is the nearest bound: 99 for wStr becomes 5, -1 for ps
    // becomes 0.
    int loaded;
};

TEST_F(HostileSaveTest, LoadedIntegersAreHeldToTheirRangesAndImportNamesTheField) {
    // A gun's level is capped by its prestige: without one the cap is 25, so 26 becomes 25. The
    // case with both pres and level out of range expects import to name pres.
    const BoundCase cases[] = {
        {R"({"wave":2147483647})", "wave", [](const PlayerProfile& p) { return p.wave; }, ProfileFieldCheck::kMaxLevel},
        {R"({"reLv":2147483647})", "reLv", [](const PlayerProfile& p) { return p.reLv; }, ProfileFieldCheck::kMaxLevel},
        {R"({"bl":2147483647})", "bl", [](const PlayerProfile& p) { return p.bl; }, ProfileFieldCheck::kMaxLevel},
        {R"({"plc":2147483647})", "plc", [](const PlayerProfile& p) { return p.plc; }, ProfileFieldCheck::kMaxLevel},
        {R"({"wStr":-2147483648})", "wStr", [](const PlayerProfile& p) { return p.wStr; }, 0},
        {R"({"wStr":99})", "wStr", [](const PlayerProfile& p) { return p.wStr; }, 5},
        {R"({"ps":-1})", "ps", [](const PlayerProfile& p) { return p.ps; }, 0},
        {R"({"gData":[{"id":1,"rank":2147483647}]})", "gData gun 1 rank",
         [](const PlayerProfile& p) { return p.gData[0].rank; }, ProfileFieldCheck::kMaxRank},
        {R"({"gData":[{"id":1,"card":-7}]})", "gData gun 1 card", [](const PlayerProfile& p) { return p.gData[0].card; }, 0},
        {R"({"gData":[{"id":1,"level":26}]})", "gData gun 1 level", [](const PlayerProfile& p) { return p.gData[0].level; }, 25},
        {R"({"gData":[{"id":1,"pres":2147483647,"level":2147483647}]})", "gData gun 1 pres",
         [](const PlayerProfile& p) { return p.gData[0].pres; }, ProfileFieldCheck::kMaxPrestige},
        {R"({"bb":{"id":7,"rank":2147483647}})", "bb rank", [](const PlayerProfile& p) { return p.bb.rank; },
         ProfileFieldCheck::kMaxRank},
        {R"({"spb":[{"id":2,"point":11}]})", "spb skill 2 point", [](const PlayerProfile& p) { return p.spb[0].point; }, 10},
        {R"({"boardData":[{"id":1,"gunID":1,"level":2147483647}]})", "boardData cell 1 level",
         [](const PlayerProfile& p) { return p.boardData[0].level; }, ProfileFieldCheck::kMaxLevel},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.json);
        std::string text = c.json;
        // Adds gun 1 right after the opening brace, so that a missing gun list cannot be what
        // import complains about. The comma at its end is valid because each text here has a
        // member of its own following.
        if (text.find("gData") == std::string::npos) text.insert(1, R"("gData":[{"id":1}],)");
        const std::string refused = SaveTransfer::Import(text);
        EXPECT_NE(refused.find(std::string("profile field ") + c.field + " = "), std::string::npos) << refused;
        // Only a value is out of range and the text itself is valid JSON, so there is a profile to
        // dereference. The value is read after LoadLocalProfile(), once the ranges have been
        // applied.
        PlayerProfile loaded = *PlayerProfile::FromJsonString(text);
        loaded.LoadLocalProfile();
        EXPECT_EQ(c.value(loaded), c.loaded);
    }
}

// Import refuses, naming the field, exactly what loading would repair or cut.
TEST_F(HostileSaveTest, ImportRefusesWhatLoadingWouldRepairOrCutAndLoadingDoesIt) {
    // The gun cases need the gun records: id 999 is refused for having none, while ids 1 and 2
    // pass at the end. The texts are loaded before Load() is called.
    GameData::Instance().LoadDataTextsFromResources();
    GameData::Instance().Load();
    // The expected end times are built from this one reading and compared as exact text, so the
    // clock must show loading the same time.
    const LocalDateTime now = WallClock::Now();
    const std::string yearAhead = now.AddDays(365).ToText();
    struct Case {
        std::string json;
        const char* field;
        std::function<bool(const PlayerProfile&)> loadedRight;
    };
    // Gold is held as a number and as a text, and a repair has to set both.
    const auto noGold = [](const PlayerProfile& p) { return p.GetGold() == BigNumber() && p.gold == "0"; };
    // Serves two situations: a bad gun is dropped from beside gun 1, wherever it stands in the
    // list, and a list with nothing but a bad gun ends up with gun 1.
    const auto ownsOnlyGun1 = [](const PlayerProfile& p) { return p.gData.size() == 1 && p.gData[0].id == 1; };
    // A boost that ends a year ahead is cut to the longest boost counted from now, while plD, a
    // date without a time, is cut to today.
    const Case cases[] = {
        {R"({"gold":"-5"})", "profile field gold = \"-5\" is below 0", noGold},
        {R"({"gold":"-1e308"})", "profile field gold", noGold},
        {R"({"OG":"-3K"})", "profile field OG", [](const PlayerProfile& p) { return p.GetOfflineIncome() >= BigNumber(); }},
        {R"({"X2AS":")" + yearAhead + R"("})", "profile field X2AS",
         [&](const PlayerProfile& p) { return p.X2AS == now.AddSeconds(PlayerProfile::kLongestBoostSeconds).ToText(); }},
        {R"({"atTap":")" + yearAhead + R"("})", "profile field atTap",
         [&](const PlayerProfile& p) { return p.atTap == now.AddSeconds(PlayerProfile::kLongestBoostSeconds).ToText(); }},
        {R"({"plD":")" + yearAhead + R"("})", "profile field plD",
         [&](const PlayerProfile& p) { return p.plD == now.Date().ToText(); }},
        {R"({"gData":[{"id":999}]})", "profile field gData gun 999 has no gun record", ownsOnlyGun1},
        {R"({"gData":[{"id":1},{"id":0}]})", "profile field gData gun 0", ownsOnlyGun1},
        {R"({"gData":[{"id":-5},{"id":1}]})", "profile field gData gun -5", ownsOnlyGun1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string text = c.json;
        if (text.find("gData") == std::string::npos) text.insert(1, R"("gData":[{"id":1}],)");
        const std::string refused = SaveTransfer::Import(text);
        EXPECT_NE(refused.find(c.field), std::string::npos) << refused;
        PlayerProfile loaded = *PlayerProfile::FromJsonString(text);
        loaded.LoadLocalProfile();
        EXPECT_TRUE(c.loadedRight(loaded));
    }
    EXPECT_EQ(SaveTransfer::Import(R"({"gData":[{"id":1},{"id":2}],"gold":"0"})"), "") << "known guns, no gold";
}

TEST_F(HostileSaveTest, ArithmeticOnTheLargestValuesHoldsAtTheBound) {
    // Signed overflow is undefined in C++, so each step below starts from INT_MAX or goes past it,
    // and has to stop at a bound instead of wrapping.
    PlayerProfile p;
    p.CreateNewProfile();
    p.wave = INT_MAX;
    p.reLv = INT_MAX;
    EXPECT_EQ(p.WaveUp(), ProfileFieldCheck::kMaxLevel) << "held where loading holds it";
    // WaveUp() left the wave at kMaxLevel, so taking INT_MAX away would end below zero. The wave
    // must stay at 1 or more.
    p.WaveDown(INT_MAX);
    EXPECT_GE(p.wave, 1);
    p.bl = INT_MAX;
    EXPECT_EQ(p.LevelUpBigGun(), ProfileFieldCheck::kMaxLevel);
    p.gem = INT_MAX;
    EXPECT_EQ(p.AddGem(INT_MAX, false), INT_MAX);
    // A new player already owns one epic box, so even the first of the two calls goes past
    // INT_MAX.
    p.AddBox(BoxType::EPIC, INT_MAX);
    p.AddBox(BoxType::EPIC, INT_MAX);
    EXPECT_EQ(p.epBx, INT_MAX);
    GunData gun(1, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    gun.addCard(INT_MAX);
    EXPECT_EQ(gun.card, INT_MAX);
    // The gun's own methods only keep from overflowing: a rank above kMaxRank stays where it is
    // and is not pulled down to it.
    gun.rankUp();
    EXPECT_EQ(gun.rank, INT_MAX);
    gun.levelUp();
    EXPECT_EQ(gun.level, INT_MAX);
    EXPECT_EQ(gun.getPrestigeLevel(), INT_MAX);
    gun.prestige();
    EXPECT_EQ(gun.pres, INT_MAX);
    EXPECT_EQ(gun.getPrestigeBonusDamagePer(), INT_MAX);
}

// What grows in play stops at the bound loading holds a save to, so the game never writes a
// value its own loader would repair.
TEST_F(HostileSaveTest, WhatGrowsInPlayStopsWhereLoadingWouldRepairIt) {
    PlayerProfile p;
    p.CreateNewProfile();
    // Everything starts one below its bound. The first of the three rounds reaches it and the
    // other two would go past it.
    p.wave = p.reLv = p.bl = ProfileFieldCheck::kMaxLevel - 1;
    p.gData[0] = GunData(1, ProfileFieldCheck::kMaxRank - 1, INT_MAX, 1, ProfileFieldCheck::kMaxPrestige - 1);
    p.bb = GunData(7, ProfileFieldCheck::kMaxRank - 1, INT_MAX, 1, 0);
    for (int i = 0; i < 3; ++i) {
        p.WaveUp();
        p.LevelUpBigGun();
        GunData& gun = p.gData[0];
        // The cards are at INT_MAX, so they never run short, and it is IsGoodToRankUp() that has
        // to say no at the last rank.
        if (gun.IsGoodToRankUp()) gun.rankUp();
        if (p.bb.IsGoodToRankUp()) p.RankUpBigGun();
        // A gun may take a prestige only at its level cap. The prestige puts the level back, so it
        // is raised again to the new cap below and the gun is saved at its highest level.
        gun.level = gun.getPrestigeLevel();
        if (gun.IsGoodToPrestige()) gun.prestige();
        gun.level = gun.getPrestigeLevel();
    }
    EXPECT_EQ(p.wave, ProfileFieldCheck::kMaxLevel);
    EXPECT_EQ(p.bl, ProfileFieldCheck::kMaxLevel);
    EXPECT_EQ(p.gData[0].rank, ProfileFieldCheck::kMaxRank);
    EXPECT_EQ(p.bb.rank, ProfileFieldCheck::kMaxRank);
    EXPECT_EQ(p.gData[0].pres, ProfileFieldCheck::kMaxPrestige);
    EXPECT_FALSE(p.gData[0].IsGoodToPrestige()) << "no prestige past the last";
    // Puts a cell at the highest level into the check as well. PrepareDataToSave() must follow,
    // because cells reach the saved list only then.
    p.SetCellData(3, 1, ProfileFieldCheck::kMaxLevel);
    p.PrepareDataToSave();
    EXPECT_EQ(ProfileFieldCheck::FirstRepairNeeded(ProfileJson::Read(p.ToJsonString())), "");
}

TEST_F(HostileSaveTest, AFileThatNeedsRepairGivesWayToACleanCopyAndIsKeptAside) {
    std::string damaged = PlayerAt(12);
    // The 9 characters replaced are exactly "wave":12 with its quotes. Were they not in the text,
    // replace() would throw instead of leaving the save undamaged.
    damaged.replace(damaged.find("\"wave\":12"), 9, "\"wave\":\"abc\"");
    WriteSaveFile(damaged);
    Preferences::Shared().SetString("SuperFetch", PlayerAt(12));
    EXPECT_EQ(Launch().LoadedFrom(), "SuperFetch");
    EXPECT_EQ(Profile().GetCurrentLevel(), 12);
    EXPECT_EQ(SaveFile::Read(PathOf("/atad/mi.dat.bad")).text, damaged);
    // One frame has to be enough for the chosen player to reach the disk.
    RunFrames(1);
    EXPECT_EQ(ProfileJson::Read(SavedFileText()).profile.wave, 12) << "the next save writes the copy's player";

    // With no clean copy the file is repaired in place and kept: nothing better exists.
    std::filesystem::remove(PathOf("/atad/mi.dat.bad"));
    Preferences::Shared().SetString("SuperFetch", damaged);
    WriteSaveFile(damaged);
    EXPECT_EQ(Relaunch().LoadedFrom(), "/atad/mi.dat");
    // "abc" cannot be read as a number, so the wave starts again at 1.
    EXPECT_EQ(Profile().GetCurrentLevel(), 1);
    // The .bad file of the first launch was removed above, so this tells what the relaunch did.
    EXPECT_FALSE(Exists("/atad/mi.dat.bad"));
}

// A profile text of a player at the given wave saved the given seconds before now, with
// wStr out of range when damaged (a field loading repairs).
std::string SavedAt(int wave, double secondsAgo, bool damaged) {
    PlayerProfile p;
    p.CreateNewProfile();
    p.wave = p.reLv = wave;
    p.wStr = damaged ? 99 : 0;
    p.SyncSaveFields();
    // Set after SyncSaveFields(), so the time asked for is what ends up in the text.
    p.LOT = WallClock::Now().AddSeconds(-secondsAgo).ToText();
    return p.ToJsonString();
}

TEST_F(HostileSaveTest, AnOlderCleanCopyNeverWinsOverANewerFileThatNeedsARepair) {
    constexpr double kWeek = 7 * 24 * 3600;
    struct Case {
        const char* what;
        std::string file;
        std::string copy;
        const char* loadedFrom;
        int wave;
    };
    // The file needs a repair in each case and the copy is clean. The later LOT wins, even at a
    // lower wave. With equal times the later wave wins, and in a full tie the copy does, because
    // it needs no repair.
    const Case cases[] = {
        {"file newer by LOT", SavedAt(50, 0, true), SavedAt(10, kWeek, false), "/atad/mi.dat", 50},
        {"same LOT, file at a later wave", SavedAt(50, 0, true), SavedAt(10, 0, false), "/atad/mi.dat", 50},
        {"copy as new as the file", SavedAt(50, 0, true), SavedAt(50, 0, false), "SuperFetch", 50},
        {"copy newer by LOT", SavedAt(50, kWeek, true), SavedAt(10, 0, false), "SuperFetch", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty folder and empty preferences, or files kept aside in the
        // case before would be found again.
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        Preferences::ResetForTests();
        WriteSaveFile(c.file);
        Preferences::Shared().SetString("SuperFetch", c.copy);
        // Asked before the relaunch, while both sources are still as the case set them.
        const StoredProfile shown = SaveTransfer::Show();
        EXPECT_EQ(shown.source, c.loadedFrom) << "save show tells what loading picks";
        EXPECT_EQ(Relaunch().LoadedFrom(), c.loadedFrom);
        EXPECT_EQ(Profile().GetCurrentLevel(), c.wave);
        // Wrapped in a std::string to compare the text; two char pointers would compare addresses.
        if (std::string(c.loadedFrom) == "/atad/mi.dat") {
            EXPECT_NE(shown.repair.find("wStr"), std::string::npos) << shown.repair;
            EXPECT_EQ(Profile().GetWatchVideoStreak(), 5);
            EXPECT_EQ(ReadFile("/kept-profile.json"), c.copy) << "the older copy is kept";
        } else {
            // The passed-over file is kept aside, and import brings it back with its repairs.
            const std::string bad = ReadFile("/atad/mi.dat.bad");
            const std::string text = SaveTransfer::ProfileTextOf(bad);
            EXPECT_EQ(text, c.file);
            EXPECT_NE(SaveTransfer::Import(text).find("wStr"), std::string::npos) << "refused as it is";
            // The text refused a moment ago passes once it has the repairs that loading would
            // make, so a player kept aside can be brought back.
            const auto repaired = SaveTransfer::AsLoadingRepairsIt(text);
            ASSERT_TRUE(repaired);
            EXPECT_EQ(SaveTransfer::Import(repaired->text), "");
            EXPECT_EQ(Relaunch().LoadedFrom(), "/atad/mi.dat");
            EXPECT_EQ(Profile().GetCurrentLevel(), 50);
        }
    }
}

TEST_F(HostileSaveTest, WithoutASaveFileTheCopyIsKeptInAFileThatImportBringsBack) {
    Preferences::Shared().SetString("SuperFetch", PlayerAt(30));
    // A missing file is treated differently from an unreadable one: the copy is not loaded, only
    // kept, and a new player starts.
    EXPECT_EQ(Launch().LoadedFrom(), "new");
    const std::string kept = PathOf("/kept-profile.json");
    EXPECT_EQ(ReadFile("/kept-profile.json"), PlayerAt(30));
    EXPECT_EQ(LoggedCount("korvanta save import " + kept), 1) << "one line names the file and the way back";

    // Lost again: the new player's copy goes into a file of its own, the first stays.
    std::filesystem::remove(PathOf(SaveFile::kSaveFile));
    EXPECT_EQ(Relaunch().LoadedFrom(), "new");
    EXPECT_EQ(ReadFile("/kept-profile.json"), PlayerAt(30));
    EXPECT_TRUE(Exists("/kept-profile-2.json"));

    // Import writes the save file, so the relaunch finds one again and loads it in place of
    // starting anew.
    EXPECT_EQ(SaveTransfer::Import(ReadFile("/kept-profile.json")), "");
    EXPECT_EQ(Relaunch().LoadedFrom(), "/atad/mi.dat");
    EXPECT_EQ(Profile().GetCurrentLevel(), 30);
}

TEST_F(HostileSaveTest, AFailedSaveIsToldOnceUntilASaveGoesThroughAgain) {
    // The event bus has to exist before anything can listen on it.
    GameObject::Create("Events")->AddComponent<EventManager>();
    Launch();
    int told = 0;
    EventManager::StartListening("SaveFailed", EventListener([&told] { ++told; }));
    EXPECT_FALSE(ProfileManager::LastSaveFailed());
    // Saving now stops before the rename that would put the new file in place, so each save counts
    // as failed.
    Files::SimulateCrashBeforeRename(true);
    Profile().SaveDataToLocal(false);
    Profile().SaveDataToLocal(false);
    EXPECT_TRUE(ProfileManager::LastSaveFailed());
    // Two failures in a row are told once. Only a save that goes through makes the next failure
    // news again, which brings the count to 2 at the end.
    EXPECT_EQ(told, 1);
    Files::SimulateCrashBeforeRename(false);
    Profile().SaveDataToLocal(false);
    EXPECT_FALSE(ProfileManager::LastSaveFailed());
    Files::SimulateCrashBeforeRename(true);
    Profile().SaveDataToLocal(false);
    EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace korvanta
