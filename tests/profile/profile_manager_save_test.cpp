/*
 * Drives the profile manager through launches, saves, pauses and quits in a scratch data folder,
 * then checks what reached the disk, the preferences copy, the log and the listeners. The save
 * tests set wave numbers or grant rewards, make the write fail or the process end, and read the
 * result back either from the file or through a second launch. Time moves by frames of chosen
 * length, so cooldowns run out without waiting. The facade tests add, spend and grant currency and
 * cards, and count the display events raised on the way.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "config/game_data.h"
#include "config/item_package.h"
#include "foundation/event_manager.h"
#include "profile/profile_json.h"
#include "profile_manager_fixture.h"

namespace korvanta {
namespace {

// rfind with position 0 can match at the very start alone, so this is a prefix test that does not
// search the rest of the line.
int LinesStartingWith(const std::string& start) {
    int count = 0;
    for (const std::string& line : Log::RecentLines()) count += line.rfind(start, 0) == 0 ? 1 : 0;
    return count;
}

class ProfileSaveTest : public ProfileManagerTest {
protected:
    // Reads the wave back from the encrypted file, not from the profile in memory, so a change
    // that was never written does not show here.
    int SavedWave() const { return ProfileJson::Read(SavedFileText()).profile.wave; }
};

// The first failing save logs three errors, which brings the count to 3. The next failing save
// tries once and makes it 4. A save that succeeds sets the count back to 0, which is why the wave
// is changed before it: 3 on disk proves the new text was written.
TEST_F(ProfileSaveTest, AFailingWriteIsTriedThreeTimesThenOnceASaveUntilOneSucceeds) {
    ProfileManager& manager = Launch();
    EXPECT_EQ(manager.GetSaveFailTime(), 0);
    Files::SimulateCrashBeforeRename(true);
    Profile().SaveDataToLocal(false);
    EXPECT_EQ(LinesStartingWith("Save Error "), 3);
    EXPECT_EQ(manager.GetSaveFailTime(), 3);
    Profile().SaveDataToLocal(false);
    EXPECT_EQ(LinesStartingWith("Save Error "), 4);
    EXPECT_EQ(manager.GetSaveFailTime(), 4);
    Files::SimulateCrashBeforeRename(false);
    Profile().wave = 3;
    Profile().SaveDataToLocal(false);
    EXPECT_EQ(manager.GetSaveFailTime(), 0);
    EXPECT_EQ(SavedWave(), 3);
}

// The preferences copy does not depend on the file: it takes wave 4 although the write of the file
// failed.
TEST_F(ProfileSaveTest, AFailingWriteStillUpdatesTheCopy) {
    Launch();
    Files::SimulateCrashBeforeRename(true);
    Profile().wave = 4;
    Profile().SaveDataToLocal(false);
    EXPECT_EQ(ProfileJson::Read(SuperFetch()).profile.wave, 4);
}

// The simulated crash leaves the temp file on disk and the real file untouched. Wave 9 therefore
// got as far as the temp file, and the next launch still loads wave 3 from the old file, although
// the preferences copy was updated by the failed save as well.
TEST_F(ProfileSaveTest, ASaveKilledBetweenTheTempFileAndTheRenameLeavesThePreviousProfile) {
    Launch();
    Profile().wave = 3;
    Profile().SaveDataToLocal(false);
    Profile().wave = 9;
    Files::SimulateCrashBeforeRename(true);
    Profile().SaveDataToLocal(false);
    EXPECT_TRUE(std::filesystem::exists(Files::TempPathOf(PathOf("/atad/mi.dat"))));
    Files::SimulateCrashBeforeRename(false);
    Relaunch();
    EXPECT_EQ(m_Manager->LoadedFrom(), "/atad/mi.dat");
    EXPECT_EQ(Profile().GetCurrentLevel(), 3);
}

TEST_F(ProfileSaveTest, PausingTwiceWithNothingChangedWritesOnce) {
    Launch();
    RunFrames(2, 6.0f);  // the owed first-frame save ran, and its cooldown is over
    const int before = SaveCount();
    // The first pause writes once. The second follows with no frame and no change in between, so
    // it must add nothing.
    Engine::Instance().SetAppPaused(true);
    Engine::Instance().SetAppPaused(false);
    Engine::Instance().SetAppPaused(true);
    EXPECT_EQ(SaveCount(), before + 1);
}

TEST_F(ProfileSaveTest, ResumingSavesNothing) {
    Launch();
    RunFrames(1, 6.0f);
    const int before = SaveCount();
    Engine::Instance().SetAppPaused(false);
    EXPECT_EQ(SaveCount(), before);
}

// A reward granted during the cooldown has to be written by the quit itself, because no further
// frame comes in which a postponed save could run.
TEST_F(ProfileSaveTest, ARewardGrantedJustBeforeQuittingSurvives) {
    ProfileManager& manager = Launch();
    RunFrames(1, 1.0f);  // inside the creation save's cooldown
    manager.ProcessItemPackage(ItemPackage(Item::GEM, BigNumber(50)));
    Engine::Instance().Quit();
    Relaunch();
    EXPECT_EQ(Profile().GetGem(), 50);
}

TEST_F(ProfileSaveTest, APauseWithinTheCooldownStillWritesWhatChanged) {
    Launch();
    RunFrames(1, 6.0f);
    Engine::Instance().SetAppPaused(true);
    const int before = SaveCount();
    Engine::Instance().SetAppPaused(false);
    // No frame runs between the two pauses, so no cooldown can have ended. The second pause writes
    // because the wave went from 1 to 2, and that change must not wait.
    Profile().WaveUp();
    Engine::Instance().SetAppPaused(true);
    EXPECT_EQ(SaveCount(), before + 1);
    EXPECT_EQ(SavedWave(), 2);
}

TEST_F(ProfileSaveTest, TheThrottleOwesASaveAskedForDuringItsCooldown) {
    ProfileManager& manager = Launch();
    RunFrames(1, 6.0f);
    // Counted after the first frame, so the second long frame and the forced save together may add
    // one save. That save starts the machine's cooldown again, which is why it is not ready
    // afterwards.
    const int before = SaveCount();
    RunFrames(1, 6.0f);  // the profile's own cooldown is over as well
    manager.ForceSaveData();
    EXPECT_EQ(SaveCount(), before + 1);
    EXPECT_FALSE(manager.GetSavingMachine().IsReady());
}

TEST_F(ProfileSaveTest, WhilePlayingTheGameSavesEveryAutoSaveSecondsWithinTheCooldown) {
    struct Case {
        const char* settings;
        // With an interval of 10, sixty one-second frames give 60 / 10 = 6 saves. With an interval
        // of 1 the cooldown sets the pace: (56 - 6) / 5 + 1 = 11. Without the setting, playing
        // adds none.
        int savesInAMinute;  // after the new player's own save
    };
    // Asked for every second, a save still waits out the saving machine's 5-second cooldown,
    // which its first-frame run started: saves at 6, 11, … 56 s.
    for (const Case& c :
         {Case{"{}", 0}, Case{R"({"AutoSaveSeconds": 10})", 6}, Case{R"({"AutoSaveSeconds": 1})", 11}}) {
        SCOPED_TRACE(c.settings);
        // The cases share one test body, so each has to clear the process and the folder itself,
        // or it would load the profile saved by the case before. The settings are written before
        // the launch that reads them.
        ResetAllProcessState();
        std::filesystem::remove_all(m_Folder);
        DataFolder::Set(m_Folder);
        Log::SetQuiet(true);
        WriteFile("/settings.json", c.settings);
        Launch();
        const int before = SaveCount();
        RunFrames(60, 1.0f);
        EXPECT_EQ(SaveCount() - before, c.savesInAMinute);
    }
}

// A save file the player linked elsewhere (a synced folder) stays a link: the file it names
// takes the save, and the next start loads through it.
TEST_F(ProfileSaveTest, ASaveFileThatIsALinkStaysOneAndItsTargetTakesTheSave) {
    std::filesystem::create_directories(PathOf("/synced"));
    std::filesystem::create_directories(PathOf("/atad"));
    ASSERT_TRUE(SaveFile::Write(PathOf("/synced/mi.dat"), R"({"wave":7,"gData":[{"id":1}]})").ok);
    std::filesystem::create_symlink(PathOf("/synced/mi.dat"), PathOf(SaveFile::kSaveFile));
    // The source is reported as the path of the link, not of the file it names.
    EXPECT_EQ(Launch().LoadedFrom(), "/atad/mi.dat");
    Profile().WaveUp();
    m_Manager->OnAppQuit();
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf(SaveFile::kSaveFile)));
    EXPECT_EQ(ProfileJson::Read(SaveFile::Read(PathOf("/synced/mi.dat")).text).profile.wave, 8);
    EXPECT_EQ(Relaunch().GetMyProfile().GetCurrentLevel(), 8);
}

// A save file linked to something that is no file (a FIFO here; a device node on a real
// system) is never replaced by the save: the write is refused and the thing stays.
TEST_F(ProfileSaveTest, ASaveLinkedToSomethingThatIsNoFileLeavesItAlone) {
    std::filesystem::create_directories(PathOf("/atad"));
    // Nothing reads from this FIFO, so a plain open for writing would block the test instead of
    // failing it. The refusal has to come before such an open.
    ASSERT_EQ(::mkfifo(PathOf("/pipe").c_str(), 0644), 0);
    std::filesystem::create_symlink(PathOf("/pipe"), PathOf(SaveFile::kSaveFile));
    const FileResult written = SaveFile::Write(PathOf(SaveFile::kSaveFile), R"({"wave":7})");
    EXPECT_FALSE(written.ok);
    EXPECT_NE(written.message.find("not a regular file"), std::string::npos) << written.message;
    EXPECT_TRUE(std::filesystem::is_fifo(PathOf("/pipe")));
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf(SaveFile::kSaveFile)));
}

TEST_F(ProfileSaveTest, ListenersHearWhereTheProfileCameFromAndEveryTextSaved) {
    std::vector<std::string> heard;
    // Kept as a lambda because the listeners must be set again after each reset of the process
    // state.
    const auto listen = [&heard] {
        ProfileManager::SetListeners({[&heard](const std::string& source, const std::string& text) {
                                          heard.push_back("loaded " + source + " " + text);
                                      },
                                      [&heard](const std::string& text) { heard.push_back("saved " + text); }});
    };
    listen();
    Launch();
    // A new player is saved first and reported as loaded second, both with the same text. Dropping
    // the first 6 characters removes "saved ".
    ASSERT_EQ(heard.size(), 2u);
    const std::string created = heard[0].substr(6);
    EXPECT_EQ(heard[1], "loaded new " + created);
    Profile().wave = 7;
    Profile().SaveDataToLocal(false);
    ASSERT_EQ(heard.size(), 3u);
    const std::string last = heard[2].substr(6);
    EXPECT_EQ(last, SavedFileText());
    heard.clear();
    Relaunch();
    EXPECT_TRUE(heard.empty());  // the listeners end with the process state
    // Done by hand instead of with Relaunch, since the listeners have to be set between the reset
    // and the launch. An existing profile then gives one "loaded" entry and no save.
    ResetAllProcessState();
    DataFolder::Set(m_Folder);
    Log::SetQuiet(true);
    listen();
    Launch();
    EXPECT_EQ(heard, std::vector<std::string>{"loaded /atad/mi.dat " + last});
}

// Counts the display events by name. Listening starts before the launch, so an event raised while
// launching would be counted too.
class ProfileFacadeTest : public ProfileManagerTest {
protected:
    void SetUp() override {
        ProfileManagerTest::SetUp();
        GameObject::Create("Events")->AddComponent<EventManager>();
        for (const char* name : {"UpdateGold", "UpdateGem", "UpdateDiamond"}) {
            // The name is captured as a pointer, which stays valid because it points to a string
            // literal.
            EventManager::StartListening(name, EventListener([this, name] { ++events[name]; }));
        }
        Launch();
    }
    // Looking up a name that was never raised creates a zero, so a test can compare it with 0
    // directly.
    std::map<std::string, int> events;
};

TEST_F(ProfileFacadeTest, GoldAndGemsRaiseTheirDisplayEvents) {
    // A new profile holds 20 gold, so the amounts run 25, 30, 20. The flag decides whether the
    // display event is raised: two of the three calls pass true.
    EXPECT_EQ(m_Manager->AddGold(BigNumber(5), true), BigNumber(25));
    EXPECT_EQ(m_Manager->AddGold(BigNumber(5), false), BigNumber(30));
    EXPECT_EQ(m_Manager->ConsumeGold(BigNumber(10), true), BigNumber(20));
    EXPECT_EQ(events["UpdateGold"], 2);
    EXPECT_TRUE(m_Manager->IsEnoughGold(BigNumber(20)));

    // Adding zero with the flag set raises UpdateDiamond but not UpdateGem.
    EXPECT_EQ(m_Manager->AddGem(0, true), 0);
    EXPECT_EQ(events["UpdateDiamond"], 1);
    EXPECT_EQ(events["UpdateGem"], 0);
    EXPECT_EQ(m_Manager->AddGem(4, false), 4);
    EXPECT_EQ(events["UpdateGem"], 1);
    // Spending 9 of 4 gems is refused as a whole: the 4 stay, yet both events are raised.
    EXPECT_EQ(m_Manager->ConsumeGem(9, true), 4);
    EXPECT_EQ(events["UpdateGem"], 2);
    EXPECT_EQ(events["UpdateDiamond"], 2);
    EXPECT_TRUE(m_Manager->IsEnoughGem(4));
    EXPECT_EQ(LinesStartingWith("Add Gem 4"), 1);
}

TEST_F(ProfileFacadeTest, GoldRewardsAreGrantedAsTheWholeBigAmount) {
    const BigNumber huge(3.5, 4);  // 3.5 trillion: far beyond a 32-bit integer
    const ItemPackage granted = m_Manager->ProcessItemPackage(ItemPackage(Item::GOLD, huge));
    EXPECT_EQ(granted.item, Item::GOLD);
    EXPECT_EQ(granted.amount, huge);
    EXPECT_EQ(Profile().GetGold(), BigNumber(20) + huge);
    // A gold reward changes the amount without raising the display event, unlike the gem reward in
    // the next test.
    EXPECT_EQ(events["UpdateGold"], 0);
}

TEST_F(ProfileFacadeTest, OtherRewardsAreGrantedAsA32BitAmount) {
    m_Manager->ProcessItemPackage(ItemPackage(Item::GEM, BigNumber(3.5, 4)));
    // 3.5 trillion does not fit, so the amount stops at the largest 32-bit integer instead of
    // wrapping round.
    EXPECT_EQ(Profile().GetGem(), 2147483647);
    EXPECT_EQ(events["UpdateGem"], 1);
    m_Manager->ProcessItemPackage(ItemPackage(Item::NORMAL_BOX, BigNumber(2)));
    // A new profile starts with one, so two more make three.
    EXPECT_EQ(Profile().cmBx, 3);
    ItemPackage cards(Item::GUN_CARD, BigNumber(6));
    // For gun cards id2 says which gun gets them, and the returned package keeps it.
    cards.id2 = 5;
    EXPECT_EQ(m_Manager->ProcessItemPackage(cards).id2, 5);
    EXPECT_EQ(Profile().GetGunData(5)->card, 6);
    m_Manager->ProcessItemPackage(ItemPackage(Item::BIG_GUN_CARD, BigNumber(4)));
    EXPECT_EQ(Profile().GetBigGunCard(), 4);
}

TEST_F(ProfileFacadeTest, ARandomGunCardIsGrantedAsACardOfTheDrawnGun) {
    Profile().UnlockGun(2);
    Profile().UnlockGun(3);
    // The draw is not known in advance, so the returned package must name the gun in id2. The sum
    // over all guns then shows that the 7 cards went to that gun and to no other.
    const ItemPackage granted = m_Manager->ProcessItemPackage(ItemPackage(Item::RANDOM_GUN_CARD, BigNumber(7)));
    EXPECT_EQ(granted.item, Item::GUN_CARD);
    EXPECT_EQ(granted.amount, BigNumber(7));
    ASSERT_NE(Profile().GetGunData(granted.id2), nullptr);
    EXPECT_EQ(Profile().GetGunData(granted.id2)->card, 7);
    int cards = 0;
    for (const GunData& gun : Profile().gData) cards += gun.card;
    EXPECT_EQ(cards, 7);
}

}  // namespace
}  // namespace korvanta
