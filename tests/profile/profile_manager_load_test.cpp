/*
 * Starts the profile manager on prepared files and preferences and checks which source it takes,
 * what it repairs and what it leaves on disk. With an encrypted file present the order is that
 * file, the SuperFetch preference, the old plain file, a new player. Without one the old plain
 * file comes first and the preference after it, and with neither file the preference is ignored.
 * Loading happens inside Launch, so everything a test plants has to be in place before that call;
 * LoadedFrom then names the source.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/game_data.h"
#include "foundation/utilss.h"
#include "platform/text_encoding.h"
#include "profile/profile_json.h"
#include "profile_manager_fixture.h"

namespace korvanta {
namespace {

// A saved profile text of a player at the given wave (and gem count).
std::string PlayerAt(int wave, int gem = 0) {
    PlayerProfile p;
    p.CreateNewProfile();
    p.wave = wave;
    // Moved together with the wave, so the text does not describe a player whose highest level
    // lies below the current one.
    p.reLv = wave;
    p.gem = gem;
    // Stamps the current time, so a launch at the same moment sees no absence and adds no offline
    // income.
    p.PrepareDataToSave();
    return p.ToJsonString();
}

using ProfileLoadTest = ProfileManagerTest;

TEST_F(ProfileLoadTest, AFirstStartCreatesAndSavesANewPlayerAndSkipsTheFirstFrameSave) {
    ProfileManager& manager = Launch();
    EXPECT_EQ(manager.LoadedFrom(), "new");
    EXPECT_EQ(ProfileManager::Instance(), &manager);
    EXPECT_EQ(ProfileManager::MyProfile(), &manager.GetMyProfile());
    EXPECT_EQ(Profile().GetGold(), BigNumber(20));
    EXPECT_TRUE(Exists("/cache"));
    EXPECT_EQ(SaveCount(), 1);
    RunFrames(1);
    EXPECT_EQ(SaveCount(), 1);  // the first-frame save falls in the creation save's cooldown
    EXPECT_EQ(SuperFetch(), Profile().ToJsonString());
    // The file and the preference hold the same profile text, which is what lets one stand in for
    // the other.
    EXPECT_EQ(SavedFileText(), SuperFetch());
}

TEST_F(ProfileLoadTest, TheFileIsTheBase64CipherTextAsUtf16LowByteFirst) {
    Launch();
    const std::string bytes = ReadFile(SaveFile::kSaveFile);
    const std::string base64 = Utilss::EnCryptMD5(SuperFetch(), "morak");
    // Base64 is plain ASCII, so each character is stored as itself followed by a zero byte and the
    // file is twice as long. The size is asserted first because the loop below relies on it for
    // its indexes.
    ASSERT_EQ(bytes.size(), 2 * base64.size());
    for (std::size_t i = 0; i < base64.size(); ++i) {
        EXPECT_EQ(bytes[2 * i], base64[i]);
        EXPECT_EQ(bytes[2 * i + 1], '\0');
    }
}

// A save written by another program: the profile enciphered with the openssl command line
// (des-ede-ecb under the MD5 of "morak", PKCS #7, Base64), stored as UTF-16 low byte first.
constexpr const char* kForeignJson =
    R"({"wave":7,"gold":"1.5K","gData":[{"id":1,"rank":2,"card":0,"level":3,"pres":0}]})";
constexpr const char* kForeignBase64 =
    "Whj1T1f+sGQUDjgzp9mh5sAkVILoqiTc2V8HL8LECjJxGGyiod71yq0IwY1pZ8iH5m/mbjIJto/rfiLAcTXL3fjUtyelbNz+"
    "W/XmsYa1K/ZVVZK7FKOdJQ==";

TEST_F(ProfileLoadTest, ASaveOfAnotherWriterLoadsAndOursIsByteForByteTheSame) {
    std::string bytes;
    // The braces build a string of two characters, c and a zero byte; with parentheses c would be
    // taken as a repeat count.
    for (const char c : std::string(kForeignBase64)) bytes += std::string{c, '\0'};
    Files::CreateFolder(PathOf("/atad"));
    WriteFile(SaveFile::kSaveFile, bytes);
    EXPECT_EQ(Launch().LoadedFrom(), "/atad/mi.dat");
    EXPECT_EQ(Profile().GetCurrentLevel(), 7);
    // "1.5K" stands for 1500, the same amount as 1.5 with one step of a thousand.
    EXPECT_EQ(Profile().GetGold(), BigNumber(1.5, 1));
    EXPECT_EQ(*Profile().GetGunData(1), GunData(1, 2, 0, 3, 0));
    const Bytes ours = SaveFile::Encode(kForeignJson);
    // Comparing bytes works because the encoding has no random part: the same text under the same
    // key gives the same file.
    EXPECT_EQ(std::string(ours.begin(), ours.end()), bytes);
}

TEST_F(ProfileLoadTest, AGoodFileLoads) {
    WriteSaveFile(PlayerAt(17, 40));
    ProfileManager& manager = Launch();
    EXPECT_EQ(manager.LoadedFrom(), "/atad/mi.dat");
    EXPECT_EQ(Profile().GetCurrentLevel(), 17);
    EXPECT_EQ(Profile().GetGem(), 40);
    // Loading a good file writes nothing, unlike creating a player. No cooldown is running either,
    // so the save on the first frame goes through.
    EXPECT_EQ(SaveCount(), 0);
    RunFrames(1);
    EXPECT_EQ(SaveCount(), 1);  // the save owed at start-up
    EXPECT_EQ(SavedFileText(), Profile().ToJsonString());
}

TEST_F(ProfileLoadTest, ADeletedFileGivesANewPlayerWithoutConsultingTheCopy) {
    Preferences::Shared().SetString("SuperFetch", PlayerAt(30));
    ProfileManager& manager = Launch();
    EXPECT_EQ(manager.LoadedFrom(), "new");
    EXPECT_EQ(Profile().GetCurrentLevel(), 1);
    // The preference is overwritten as well: it held wave 30 before the launch and holds the new
    // player's wave 1 after it.
    EXPECT_EQ(ProfileJson::Read(SuperFetch()).profile.wave, 1);
}

TEST_F(ProfileLoadTest, ACorruptedFileFallsBackToTheCopyAndIsKeptAside) {
    Files::CreateFolder(PathOf("/atad"));
    WriteFile(SaveFile::kSaveFile, "not a cipher text at all");
    Preferences::Shared().SetString("SuperFetch", PlayerAt(23));
    ProfileManager& manager = Launch();
    // A file that is there but cannot be read leads to the copy, whereas an absent file does not.
    EXPECT_EQ(manager.LoadedFrom(), "SuperFetch");
    EXPECT_EQ(Profile().GetCurrentLevel(), 23);
    // The damaged bytes are moved to a name of their own, so a later save cannot overwrite them.
    EXPECT_EQ(ReadFile("/atad/mi.dat.bad"), "not a cipher text at all");
}

TEST_F(ProfileLoadTest, ACorruptedFileWithoutACopyGivesANewPlayerAndKeepsTheFileAside) {
    Files::CreateFolder(PathOf("/atad"));
    WriteFile(SaveFile::kSaveFile, "garbage");
    ProfileManager& manager = Launch();
    EXPECT_EQ(manager.LoadedFrom(), "new");
    EXPECT_EQ(ReadFile("/atad/mi.dat.bad"), "garbage");
    // The main file is free again once the damaged one is set aside, and the new player is written
    // there at once.
    EXPECT_EQ(ProfileJson::Read(SavedFileText()).profile.wave, 1);
}

TEST_F(ProfileLoadTest, AFileUnderAnotherKeyDeciphersToNothingAndFallsBack) {
    // Another build's key wrote the file.
    Files::CreateFolder(PathOf("/atad"));
    const std::string base64 = Utilss::EnCryptMD5(PlayerAt(50), "another key");
    // GetBytes gives the same two-byte form as a real save, so the key is the one thing wrong with
    // this file.
    const Bytes bytes = Utilss::GetBytes(base64);
    WriteFile(SaveFile::kSaveFile, std::string(bytes.begin(), bytes.end()));
    Preferences::Shared().SetString("SuperFetch", PlayerAt(8));
    // With the wrong key no usable text comes out, and the load goes the same way as for damaged
    // bytes.
    EXPECT_EQ(Launch().LoadedFrom(), "SuperFetch");
    EXPECT_EQ(Profile().GetCurrentLevel(), 8);
}

TEST_F(ProfileLoadTest, TheCipherKeyComesFromTheSettingsAndIsNeverLogged) {
    // The settings are read from the data folder during the start, so this file has to be there
    // before Launch.
    WriteFile("/settings.json", R"({"SaveCipherKey":"b1ue-h0rizon"})");
    Launch();
    const Bytes bytes = Utilss::GetBytes(Utilss::EnCryptMD5(SuperFetch(), "b1ue-h0rizon"));
    EXPECT_EQ(ReadFile(SaveFile::kSaveFile), std::string(bytes.begin(), bytes.end()));
    for (const std::string& line : Log::RecentLines()) EXPECT_EQ(line.find("b1ue-h0rizon"), std::string::npos) << line;
    // The restart drops the process state but keeps the settings file. The save loads again just
    // because the same key is read from there once more.
    Relaunch();
    EXPECT_EQ(m_Manager->LoadedFrom(), "/atad/mi.dat");
}

TEST_F(ProfileLoadTest, AnUnreadableFileFallsBackToTheCopy) {
    std::filesystem::create_directories(PathOf(SaveFile::kSaveFile));  // a folder where the file should be
    Preferences::Shared().SetString("SuperFetch", PlayerAt(12));
    // The path exists but cannot be read as a file, so this counts as a damaged save and not as a
    // deleted one.
    EXPECT_EQ(Launch().LoadedFrom(), "SuperFetch");
    EXPECT_EQ(Profile().GetCurrentLevel(), 12);
}

TEST_F(ProfileLoadTest, ACopyThatDoesNotParseEitherGivesAWholeNewPlayer) {
    Files::CreateFolder(PathOf("/atad"));
    WriteFile(SaveFile::kSaveFile, "garbage");
    Preferences::Shared().SetString("SuperFetch", R"({"wave":12,"gold":)");
    ProfileManager& manager = Launch();
    EXPECT_EQ(manager.LoadedFrom(), "new");
    // Nothing of the broken copy may leak through: neither its wave 12 nor an empty gold amount,
    // but the full starting profile with 20 gold.
    EXPECT_EQ(Profile().ToJsonString(), SuperFetch());
    EXPECT_EQ(Profile().GetCurrentLevel(), 1);
    EXPECT_EQ(Profile().GetGold(), BigNumber(20));
}

TEST_F(ProfileLoadTest, AnOldPlainSaveIsMigratedAndDeletedOnceWritten) {
    WriteFile(SaveFile::kOldSaveFile, PlayerAt(9, 7));
    ProfileManager& manager = Launch();
    EXPECT_EQ(manager.LoadedFrom(), "/pi.txt");
    EXPECT_EQ(Profile().GetCurrentLevel(), 9);
    // The plain file goes away once its content is in the encrypted file; the check below finds
    // the 7 gems there.
    EXPECT_FALSE(Exists(SaveFile::kOldSaveFile));
    EXPECT_EQ(ProfileJson::Read(SavedFileText()).profile.gem, 7);
    EXPECT_EQ(SuperFetch(), SavedFileText());
}

TEST_F(ProfileLoadTest, AnOldPlainSaveStaysUntilTheEncryptedFileIsWritten) {
    WriteFile(SaveFile::kOldSaveFile, PlayerAt(9));
    // The write stops before the finished file gets its final name, so no encrypted save appears
    // and the old one must not be deleted yet.
    Files::SimulateCrashBeforeRename(true);
    Launch();
    EXPECT_EQ(Profile().GetCurrentLevel(), 9);
    EXPECT_TRUE(Exists(SaveFile::kOldSaveFile));
    Files::SimulateCrashBeforeRename(false);
    Relaunch();
    // There is still no encrypted file, so the old one is read a second time; now the write
    // completes and the old file goes.
    EXPECT_EQ(m_Manager->LoadedFrom(), "/pi.txt");
    EXPECT_FALSE(Exists(SaveFile::kOldSaveFile));
}

TEST_F(ProfileLoadTest, AnEmptyOldSaveFallsBackToTheCopy) {
    WriteFile(SaveFile::kOldSaveFile, "");
    Preferences::Shared().SetString("SuperFetch", PlayerAt(14));
    // An empty old file still shows that there was a save, so the copy is consulted, which does
    // not happen when no file exists.
    EXPECT_EQ(Launch().LoadedFrom(), "SuperFetch");
    EXPECT_EQ(Profile().GetCurrentLevel(), 14);
    EXPECT_FALSE(Exists(SaveFile::kOldSaveFile));
}

TEST_F(ProfileLoadTest, AnUnreadableEncryptedFileWithoutACopyTriesTheOldSave) {
    Files::CreateFolder(PathOf("/atad"));
    WriteFile(SaveFile::kSaveFile, "garbage");
    WriteFile(SaveFile::kOldSaveFile, PlayerAt(19));
    // The encrypted file fails and the preference is empty, so the old file is the third source
    // tried.
    EXPECT_EQ(Launch().LoadedFrom(), "/pi.txt");
    EXPECT_EQ(Profile().GetCurrentLevel(), 19);
    EXPECT_EQ(ReadFile("/atad/mi.dat.bad"), "garbage");
    EXPECT_FALSE(Exists(SaveFile::kOldSaveFile));
}

TEST_F(ProfileLoadTest, BothFilesGoodTheEncryptedOneWinsAndTheOldOneGoes) {
    WriteSaveFile(PlayerAt(31));
    WriteFile(SaveFile::kOldSaveFile, PlayerAt(2));
    EXPECT_EQ(Launch().LoadedFrom(), "/atad/mi.dat");
    EXPECT_EQ(Profile().GetCurrentLevel(), 31);
    // Removed although nothing was taken from it: left in place, it would bring back wave 2 if the
    // encrypted file were ever deleted.
    EXPECT_FALSE(Exists(SaveFile::kOldSaveFile));
}

TEST_F(ProfileLoadTest, BadFieldsAreRepairedWithoutLosingTheProfile) {
    WriteSaveFile(R"({"wave":0,"reLv":-4,"gold":"lots","gem":-3,"cmBx":-1,"rrBx":2,"epBx":-9,"bl":0,)"
                  R"("OG":"NaN","X2AS":"soon","plD":"31/12/2025","gData":[],"bb":{"id":7,"rank":0,"level":-2},)"
                  R"("boardData":[{"id":3,"gunID":1,"level":0}],"plc":12})");
    ProfileManager& manager = Launch();
    // Bad values do not disqualify the file; it is still the source, and each field is repaired
    // alone.
    EXPECT_EQ(manager.LoadedFrom(), "/atad/mi.dat");
    const PlayerProfile& p = Profile();
    // Levels are lifted to at least 1, while gems and box counts stop at 0. Gold that cannot be
    // read becomes 0, not the 20 of a new player.
    EXPECT_EQ(p.wave, 1);
    EXPECT_EQ(p.reLv, 1);
    EXPECT_EQ(p.bl, 1);
    EXPECT_EQ(p.GetGold(), BigNumber());
    EXPECT_EQ(p.gem, 0);
    EXPECT_EQ(p.cmBx, 0);
    // Values in range next to the bad ones are kept as they are, here and in plc.
    EXPECT_EQ(p.rrBx, 2);
    EXPECT_EQ(p.epBx, 0);
    EXPECT_EQ(p.plc, 12);
    EXPECT_EQ(p.GetOfflineIncome(), BigNumber());
    EXPECT_FALSE(p.IsInX2AttackSpeed());
    EXPECT_EQ(p.plD, Start().Date().ToText());
    ASSERT_EQ(p.gData.size(), 1u);
    // An empty gun list gets the starting gun back, so there is always one to draw.
    EXPECT_EQ(p.gData[0], GunData(1, 1, 0, 1, 0));
    EXPECT_EQ(p.bb.rank, 1);
    EXPECT_EQ(p.bb.level, 1);
    ASSERT_NE(p.GetCellData(3), nullptr);
    EXPECT_EQ(p.GetCellData(3)->level, 1);
}

TEST_F(ProfileLoadTest, BoardPiecesOfUnownedKindsUnlockKnownKindsAndDropUnknownOnes) {
    GameData::Instance().LoadDataTextsFromResources();
    GameData::Instance().Load();
    // Which gun ids are known is decided by the loaded tables. With an empty table gun 3 would
    // look as unknown as gun 99, so this is asserted before the launch.
    ASSERT_EQ(GameData::Instance().EmptyTableReport(), "");
    WriteSaveFile(R"({"wave":8,"gData":[{"id":1}],"boardData":[{"id":0,"gunID":1,"level":2},)"
                  R"({"id":2,"gunID":3,"level":1},{"id":4,"gunID":99,"level":5}],"X2AS":"2026-03-14 10:20:00"})");
    Launch();
    const PlayerProfile& p = Profile();
    EXPECT_EQ(p.GetX2ASRemainTime(), "00:20:00");  // the rest of the profile is untouched
    // Cell 2 holds gun 3, which exists but is not owned, so the gun is unlocked to match the
    // board. Gun 99 does not exist, so cell 4 is dropped and two of three cells remain.
    ASSERT_NE(p.GetGunData(3), nullptr);
    EXPECT_EQ(p.GetGunData(99), nullptr);
    EXPECT_EQ(p.GetCellData().size(), 2u);
    EXPECT_EQ(p.GetCellData(4), nullptr);
    EXPECT_EQ(p.boardData, (std::vector<CellData>{{0, 1, 2}, {2, 3, 1}}));
}

TEST_F(ProfileLoadTest, BoostsRunAcrossARestart) {
    Launch();
    Profile().AddX2AttackSpeedTime(30 * 60);
    Profile().AddAutoTapTime(15 * 60);
    // Six seconds of frame time end the 5-second cooldown. While it runs a save is skipped, and
    // the boosts bought after the creation save would not reach the file.
    RunFrames(1, 6.0f);  // past the creation save's cooldown
    Engine::Instance().SetAppPaused(true);
    WallClock::Advance(10 * 60);
    Relaunch();
    EXPECT_EQ(m_Manager->LoadedFrom(), "/atad/mi.dat");
    // Relaunch keeps the clock where the test put it, ten minutes on: 30 - 10 = 20 and 15 - 10 = 5
    // minutes are left.
    EXPECT_EQ(Profile().GetX2ASRemainTime(), "00:20:00");
    EXPECT_EQ(Profile().GetAutoTapRemainTime(), "00:05:00");
    WallClock::Advance(5 * 60);
    EXPECT_FALSE(Profile().IsInAutoTapTime());
    EXPECT_TRUE(Profile().IsInX2AttackSpeed());
}

TEST_F(ProfileLoadTest, InitProfileRunsTheLoadAgain) {
    ProfileManager& manager = Launch();
    Profile().wave = 6;
    WriteSaveFile(PlayerAt(44));
    // The same manager loads again from disk, and the wave 6 set in memory is discarded for the
    // file's 44.
    manager.InitProfile();
    EXPECT_EQ(Profile().GetCurrentLevel(), 44);
}

}  // namespace
}  // namespace korvanta
