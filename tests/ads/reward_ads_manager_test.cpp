/*
 * Checks the rules that decide when a bonus, an interstitial or a lost-wave reward is offered, in
 * a setting where no video ever loads. Game time moves in frames of one second and drives the
 * bonus cooldown, while boosts are measured against a fixed wall clock that moves only when a test
 * advances it. The player's wave, the count of ignored bonuses and the running boosts are the
 * inputs. The outcomes are the manager's answers, the CheckBonus events and the screens requested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <fstream>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "ads/reward_ads_manager.h"
#include "foundation/screen_requests.h"
#include "foundation/event_manager.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/wall_clock.h"
#include "profile/profile_manager.h"

namespace korvanta {
namespace {

using Reward = WatchVideoRewardType;

class RewardAdsManagerTest : public ::testing::Test {
protected:
    // The data folder and its settings are in place before any component is created, and Init
    // comes last, when the event bus, the profile and the screen handler all exist.
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvanta-ads-XXXXXX").string();
        // mkdtemp writes the generated name over the X characters, so the pattern has to be a
        // modifiable string and holds the real path afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        DataFolder::Set(m_Folder);
        // An ads SDK that never fills: no video is ever there.
        std::ofstream(m_Folder + "/settings.json") << R"({"AdsFillRate": 0})";
        Log::SetQuiet(true);
        WallClock::SetFixed(*LocalDateTime::FromParts(2026, 3, 14, 10));
        GameObject::Create("Events")->AddComponent<EventManager>();
        EventManager::StartListening("CheckBonus", EventListener([this] { ++checkBonus; }));
        GameObject::Create("ProfileManager")->AddComponent<ProfileManager>();
        ScreenRequests::SetHandler([this](const ScreenRequest& request) {
            screens.push_back(request.target);
            return true;
        });
        rewards.Init();
    }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    static PlayerProfile& Profile() { return *ProfileManager::MyProfile(); }
    static void RunSeconds(double seconds) {
        // Each pass is a whole second, so a fractional argument rounds up: 2.5 would run three
        // frames.
        for (double t = 0; t < seconds; t += 1.0) Engine::Instance().RunFrame(1.0f);
    }

    // This initializer runs while the fixture is constructed, before SetUp, so the manager exists
    // earlier than the profile and the event bus.
    RewardAdsManager& rewards = RewardAdsManager::Instance();
    std::string m_Folder;
    int checkBonus = 0;
    std::vector<std::string> screens;
};

TEST_F(RewardAdsManagerTest, IsCreatedOnFirstUseAndFoundAgain) {
    EXPECT_EQ(&RewardAdsManager::Instance(), &rewards);
    EXPECT_EQ(GameObject::FindObjectsOfType<RewardAdsManager>().size(), 1u);
    EXPECT_DOUBLE_EQ(rewards.m_CurrentCooldownTime, 70.0);
}

TEST_F(RewardAdsManagerTest, TheBonusOfferNeedsWaveSixAndSeventySecondsOfPlay) {
    RewardAdsManager::SetGameStartedCheck([] { return true; });
    Profile().wave = 6;
    RunSeconds(69);
    EXPECT_FALSE(rewards.IsGoodToShowReward());
    EXPECT_EQ(checkBonus, 0);
    // The seventieth second completes the cooldown, and the CheckBonus event is raised in that
    // same step.
    RunSeconds(1);
    EXPECT_TRUE(rewards.IsGoodToShowReward());
    EXPECT_EQ(checkBonus, 1);
    RunSeconds(10);
    EXPECT_EQ(checkBonus, 1);  // once, until a claim restarts the cooldown
    Profile().wave = 5;
    EXPECT_FALSE(rewards.IsGoodToShowReward());
    rewards.RefreshCooldown();
    // The wave is high enough again, so only the restarted cooldown can be what refuses the offer.
    Profile().wave = 6;
    EXPECT_FALSE(rewards.IsGoodToShowReward());
}

TEST_F(RewardAdsManagerTest, TheCooldownWaitsForTheGameToStart) {
    Profile().wave = 8;
    RunSeconds(100);
    EXPECT_FALSE(rewards.IsGoodToShowReward());
    bool started = false;
    // The check reads the local variable by reference, so setting it to true later starts the
    // cooldown without installing a new check.
    RewardAdsManager::SetGameStartedCheck([&started] { return started; });
    RunSeconds(100);
    // A hundred seconds with the check answering false take nothing off the full 70.
    EXPECT_DOUBLE_EQ(rewards.m_CurrentCooldownTime, 70.0);
    started = true;
    RunSeconds(70);
    EXPECT_TRUE(rewards.IsGoodToShowReward());
}

TEST_F(RewardAdsManagerTest, TwoBonusesWithoutAVideoAllowAnInterstitialUntilTheNextVideoRequest) {
    Profile().wave = 6;
    rewards.IgnoreReward();
    EXPECT_FALSE(rewards.IsGoodToShowInterstitial());
    rewards.IgnoreReward();
    EXPECT_TRUE(rewards.IsGoodToShowInterstitial());
    Profile().wave = 5;
    // The count of two is still there, so the wave alone blocks the interstitial here and raising
    // it again would allow it.
    EXPECT_FALSE(rewards.IsGoodToShowInterstitial());
    Profile().wave = 6;
    rewards.ShowRewardAds([] {});
    // Asking for a video clears the count even though none could be shown.
    EXPECT_EQ(rewards.GetIgnoreRewardTime(), 0);
    EXPECT_FALSE(rewards.IsGoodToShowInterstitial());
}

TEST_F(RewardAdsManagerTest, WithoutAVideoTheNoticeShowsAndNothingIsGranted) {
    std::ofstream(m_Folder + "/settings.json") << R"({"AdsFillRate": 0})";  // no advert ever fills
    GameObject::Create("Ads")->AddComponent<AdsManager>();
    // Raises the count to one first, so that the zero expected at the end proves a reset.
    rewards.IgnoreReward();
    bool granted = false;
    EXPECT_FALSE(rewards.IsRewardAdsLoaded());
    rewards.ShowRewardAds([&granted] { granted = true; });
    RunSeconds(3);
    EXPECT_FALSE(granted);
    EXPECT_EQ(screens, std::vector<std::string>{"POPUP_NO_ADS"});
    EXPECT_EQ(rewards.GetIgnoreRewardTime(), 0);
    EXPECT_FALSE(rewards.IsInterstitialLoaded());
}

TEST_F(RewardAdsManagerTest, WithoutAnAdsManagerNothingIsLoaded) {
    EXPECT_FALSE(rewards.IsRewardAdsLoaded());
    EXPECT_FALSE(rewards.IsInterstitialLoaded());
    rewards.ShowInterstitial();
    rewards.ShowRewardAds(nullptr);
    // A single entry shows that only the video request puts up the notice. The interstitial call
    // before it fails silently.
    EXPECT_EQ(screens, std::vector<std::string>{"POPUP_NO_ADS"});
}

TEST_F(RewardAdsManagerTest, LostWavesOfferTheRotationAndSkipRunningBoosts) {
    EXPECT_EQ(rewards.GetLoseRewardType(), Reward::X2_SPEED);
    // Added after X2_SPEED was offered, so it does not affect this pass, which goes on with
    // AUTO_TAP. It would matter when the rotation comes round again.
    Profile().AddX2AttackSpeedTime(1800);  // still running at the second loss
    EXPECT_EQ(rewards.GetLoseRewardType(), Reward::AUTO_TAP);
    EXPECT_EQ(rewards.GetLoseRewardType(), Reward::X2_GOLD);
    EXPECT_EQ(rewards.GetLoseRewardType(), Reward::GOLD);
    EXPECT_EQ(rewards.GetLoseRewardType(), Reward::NONE);
    // An hour outlasts the 1800 seconds of the boost, so the new pass can begin with X2_SPEED once
    // more.
    WallClock::Advance(3600);
    EXPECT_EQ(rewards.GetLoseRewardType(), Reward::X2_SPEED);
}

TEST_F(RewardAdsManagerTest, WithEveryBoostRunningALossOffersGold) {
    Profile().AddX2AttackSpeedTime(600);
    Profile().AddAutoTapTime(600);
    Profile().AddX2GoldEarnTime(600);
    EXPECT_EQ(rewards.GetLoseRewardType(), Reward::GOLD);
    // NONE closes a pass of the rotation, and the call after it starts the next one.
    EXPECT_EQ(rewards.GetLoseRewardType(), Reward::NONE);
    EXPECT_EQ(rewards.GetLoseRewardType(), Reward::GOLD);  // the next pass skips the three again
}

TEST_F(RewardAdsManagerTest, ADeploymentRotationIsKeptAndOneOfRunningBoostsOnlyOffersNothing) {
    RewardAdsManager& other = *GameObject::Create("Other")->AddComponent<RewardAdsManager>();
    // Set before Init, which therefore has to leave a rotation that is already filled in alone.
    other.m_LoseRewardConfig = {Reward::AUTO_TAP};
    other.Init();
    EXPECT_EQ(other.GetLoseRewardType(), Reward::AUTO_TAP);
    Profile().AddAutoTapTime(600);
    // The only entry is a running boost, so the pass finds nothing to offer. Unlike the default
    // rotation, this one has no GOLD to end on.
    EXPECT_EQ(other.GetLoseRewardType(), Reward::NONE);
}

TEST_F(RewardAdsManagerTest, SetupSetsTheCooldownAndClearsTheIgnoreCount) {
    rewards.IgnoreReward();
    rewards.Setup(30);
    EXPECT_DOUBLE_EQ(rewards.m_RewardCooldownTime, 30.0);
    // Setup changes both the length of the cooldown and the time left, so a new value takes effect
    // at once.
    EXPECT_DOUBLE_EQ(rewards.m_CurrentCooldownTime, 30.0);
    EXPECT_EQ(rewards.GetIgnoreRewardTime(), 0);
}

}  // namespace
}  // namespace korvanta
