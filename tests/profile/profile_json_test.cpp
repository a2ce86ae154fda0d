/*
 * Pins down the JSON text of a profile in both directions. Writing is compared with a constant
 * string, which makes key order and spacing part of the contract; reading is tried on round trips,
 * other layouts, absent keys, values of the wrong type and texts that hold no profile. Reading
 * reports trouble on two levels: ok is false, with an error, when the text as a whole cannot be
 * used, while a single bad value keeps its default and adds a line to problems.
 */
#include <gtest/gtest.h>

#include <string>

#include "profile/player_profile.h"
#include "profile/profile_json.h"
#include "profile_fixture.h"

namespace korvanta {
namespace {

using ProfileJsonTest = ProfileTest;

// What a new player's save looks like, byte for byte.
constexpr const char* kNewPlayerJson =
    R"({"wave":1,"reLv":1,"gold":"20","gem":0,"cmBx":1,"rrBx":1,"epBx":1,"bl":1,"wStr":0,"ps":0,"plc":1,)"
    R"("X2AS":"0001-01-01 00:00:00","X2GE":"0001-01-01 00:00:00","atTap":"0001-01-01 00:00:00",)"
    R"("wStrT":"0001-01-01 00:00:00","LOT":"","OG":"0","plD":"2026-03-14 00:00:00","stuckB":false,)"
    R"("unlockedGun":[],"spb":[],"boardData":[],"gData":[{"id":1,"rank":1,"card":0,"level":1,"pres":0}],)"
    R"("bb":{"id":7,"rank":1,"card":0,"level":1,"pres":0}})";

// Fills each saved field. The ten whole-number counters all differ, so two keys swapped between
// writer and reader cannot go unnoticed.
PlayerProfile FullProfile() {
    PlayerProfile p;
    p.wave = 37;
    p.reLv = 41;
    p.gold = "1.25aa";
    p.gem = 12;
    p.cmBx = 2;
    p.rrBx = 3;
    p.epBx = 4;
    p.bl = 9;
    p.wStr = 5;
    p.ps = 6;
    p.plc = 8;
    p.X2AS = "2026-03-14 10:30:00";
    p.X2GE = "2026-03-14 11:00:00";
    p.atTap = "2026-03-14 10:15:00";
    p.wStrT = "2026-03-13 00:00:00";
    p.LOT = "2026-03-14 09:59:59";
    p.OG = "512.5K";
    p.plD = "2026-03-14 00:00:00";
    p.stuckB = true;
    p.unlockedGun = {3, 5};
    p.spb = {{1, 4}, {2, 10}};
    p.boardData = {{0, 1, 3}, {7, 4, 2}};
    p.gData = {{1, 2, 3, 25, 0}, {4, 1, 8, 7, 2}};
    p.bb = {7, 3, 11, 1, 0};
    return p;
}

// Compares one field at a time, so a failure names the field and the others are still checked. A
// field added to the profile has to be added here too, or the round trip stops covering it.
void ExpectSameFields(const PlayerProfile& a, const PlayerProfile& b) {
    EXPECT_EQ(a.wave, b.wave);
    EXPECT_EQ(a.reLv, b.reLv);
    EXPECT_EQ(a.gold, b.gold);
    EXPECT_EQ(a.gem, b.gem);
    EXPECT_EQ(a.cmBx, b.cmBx);
    EXPECT_EQ(a.rrBx, b.rrBx);
    EXPECT_EQ(a.epBx, b.epBx);
    EXPECT_EQ(a.bl, b.bl);
    EXPECT_EQ(a.wStr, b.wStr);
    EXPECT_EQ(a.ps, b.ps);
    EXPECT_EQ(a.plc, b.plc);
    EXPECT_EQ(a.X2AS, b.X2AS);
    EXPECT_EQ(a.X2GE, b.X2GE);
    EXPECT_EQ(a.atTap, b.atTap);
    EXPECT_EQ(a.wStrT, b.wStrT);
    EXPECT_EQ(a.LOT, b.LOT);
    EXPECT_EQ(a.OG, b.OG);
    EXPECT_EQ(a.plD, b.plD);
    EXPECT_EQ(a.stuckB, b.stuckB);
    EXPECT_EQ(a.unlockedGun, b.unlockedGun);
    EXPECT_EQ(a.spb, b.spb);
    EXPECT_EQ(a.boardData, b.boardData);
    EXPECT_EQ(a.gData, b.gData);
    EXPECT_EQ(a.bb, b.bb);
}

TEST_F(ProfileJsonTest, NewPlayerIsWrittenCompactInSaveOrder) {
    PlayerProfile p;
    // The stopped clock of the fixture supplies the date in the expected text; with the real clock
    // the string would differ from day to day.
    p.CreateNewProfile();
    EXPECT_EQ(p.ToJsonString(), kNewPlayerJson);
}

TEST_F(ProfileJsonTest, RoundTripKeepsEveryField) {
    const PlayerProfile original = FullProfile();
    const std::string text = original.ToJsonString();
    // Goes through ProfileJson rather than FromJsonString in order to see the list of problems as
    // well.
    const ProfileJsonRead read = ProfileJson::Read(text);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_TRUE(read.problems.empty());
    ExpectSameFields(read.profile, original);
    // Writing what was read must give the same text again: amounts such as "1.25aa" are kept as
    // they were written, not turned into a number and formatted anew.
    EXPECT_EQ(read.profile.ToJsonString(), text);
}

TEST_F(ProfileJsonTest, ReadsTheTextOfAnotherWriter) {
    // Spaces, line breaks, a different key order and keys this record does not have.
    const std::string text = R"({
        "gData": [ { "pres": 1, "level": 3, "id": 2, "rank": 2, "card": 5 } ],
        "wave": 12, "extra": {"nested": [1, 2]}, "stuckB": true, "gold": "3.5K", "newField": 7
    })";
    const ProfileJsonRead read = ProfileJson::Read(text);
    ASSERT_TRUE(read.ok);
    // Keys the record does not have are skipped without a report, even when they hold nested
    // objects.
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.profile.wave, 12);
    EXPECT_TRUE(read.profile.stuckB);
    EXPECT_EQ(read.profile.gold, "3.5K");
    ASSERT_EQ(read.profile.gData.size(), 1u);
    // Members are matched by key, not by position: the text starts with pres, the constructor with
    // id.
    EXPECT_EQ(read.profile.gData[0], GunData(2, 2, 5, 3, 1));
}

TEST_F(ProfileJsonTest, MissingKeysKeepTheEmptyRecord) {
    const ProfileJsonRead read = ProfileJson::Read(R"({"wave":3})");
    ASSERT_TRUE(read.ok);
    // The expected record is an empty profile with the wave set to 3, so each key left out must
    // keep its default and is no error.
    ExpectSameFields(read.profile, [] {
        PlayerProfile expected;
        expected.wave = 3;
        return expected;
    }());
    EXPECT_EQ(read.profile.gem, 0);
    // The empty record has id 0 here; it is CreateNewProfile that gives the big gun id 7.
    EXPECT_EQ(read.profile.bb, GunData(0, 1, 0, 1, 0));
}

TEST_F(ProfileJsonTest, ValuesOfTheWrongTypeKeepTheirDefaultsAndAreReported) {
    // Each value is wrong in its own way: 2.5 is not whole, 1e99 does not fit an int, 1 is no
    // boolean, and gold, bb and spb get another JSON kind than they hold.
    const ProfileJsonRead read = ProfileJson::Read(
        R"({"wave":"abc","reLv":2.5,"gem":1e99,"cmBx":3.0,"stuckB":1,"gold":[1],"gData":[{"id":2},5],)"
        R"("unlockedGun":[1,"x"],"bb":7,"spb":{}})");
    ASSERT_TRUE(read.ok);
    const PlayerProfile& p = read.profile;
    EXPECT_EQ(p.wave, 1);
    EXPECT_EQ(p.reLv, 1);
    EXPECT_EQ(p.gem, 0);
    EXPECT_EQ(p.cmBx, 3);  // a whole number written with a fraction part still reads
    EXPECT_FALSE(p.stuckB);
    EXPECT_EQ(p.gold, "0");
    // Just the bad element of a list is dropped; its good neighbour stays. The same goes for
    // unlockedGun.
    ASSERT_EQ(p.gData.size(), 1u);
    EXPECT_EQ(p.gData[0].id, 2);
    EXPECT_EQ(p.unlockedGun, std::vector<int>{1});
    EXPECT_EQ(p.bb, GunData());
    EXPECT_TRUE(p.spb.empty());
    // Seven whole fields (wave, reLv, gem, stuckB, gold, bb, spb) and one element each in gData
    // and unlockedGun: 7 + 2 = 9.
    EXPECT_EQ(read.problems.size(), 9u);  // one line for each value above but cmBx
}

TEST_F(ProfileJsonTest, TextsThatAreNoProfileObjectAreRefused) {
    // Covers no text, text that is not JSON, valid JSON of three other kinds (array, number,
    // string) and an object cut off in the middle.
    for (const char* text : {"", "not json", "[1,2]", "42", R"("text")", R"({"wave":)"}) {
        const ProfileJsonRead read = ProfileJson::Read(text);
        EXPECT_FALSE(read.ok) << text;
        EXPECT_FALSE(read.error.empty()) << text;
        // The shorter entry point has to refuse the same texts, by returning an empty optional.
        EXPECT_FALSE(PlayerProfile::FromJsonString(text).has_value()) << text;
    }
}

TEST_F(ProfileJsonTest, TextsOutsidePrintableAsciiAreEscaped) {
    PlayerProfile p;
    p.gold = "caf\xC3\xA9\n";
    const std::string text = p.ToJsonString();
    EXPECT_NE(text.find(R"("gold":"caf\u00e9\u000a")"), std::string::npos) << text;
    const ProfileJsonRead read = ProfileJson::Read(text);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.profile.gold, p.gold);
}

}  // namespace
}  // namespace korvanta
