/*
 * Checks the screen shown over a playing reward video, from its countdown to its removal. The ads
 * manager supplies the screen when a video is shown, and it goes away either through its close
 * button, which forfeits the reward, or when the video ends, which pays it.
 */
#include "ads/reward_video_screen.h"

#include <gtest/gtest.h>

#include "ads/ads_components.h"
#include "ads_fixture.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/text.h"

namespace korvanta {
namespace {

class RewardVideoScreenTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        RegisterPlatformComponents(ComponentRegistry::Instance());
        RegisterAdsComponents(ComponentRegistry::Instance());
    }

    // Shows a loaded video whose reward counts into rewards.
    RewardVideoScreen& ShowVideo(int& rewards) {
        // EXPECT is used because the ASSERT macros return without a value, which does not compile
        // in a function that returns a reference.
        EXPECT_TRUE(PumpUntil([&] { return m_Ads->IsRewardVideoLoaded(); }));
        m_Ads->ShowRewardVideo([&rewards] { ++rewards; }, nullptr);
        RewardVideoScreen* screen = m_Ads->VideoScreen();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    static std::string Countdown(const RewardVideoScreen& screen) { return screen.m_CountdownText->text(); }
};

TEST_F(RewardVideoScreenTest, TheScreenCountsDownAndItsCloseButtonEndsTheVideoWithoutReward) {
    StartAds(R"("AdsFillRate": 1, "AdsLoadDelaySeconds": 0, "AdsVideoSeconds": 30)");
    int rewards = 0;
    RewardVideoScreen& screen = ShowVideo(rewards);
    EXPECT_TRUE(screen.gameObject().IsActiveInHierarchy());
    EXPECT_EQ(Countdown(screen), "30");
    RunFrame(1.0f);
    RunFrame(0.5f);
    // After 1.5 of 30 seconds, 28.5 remain, which is shown as 29.
    EXPECT_EQ(Countdown(screen), "29") << "whole seconds, rounded up";

    ASSERT_TRUE(WaitForLog("Start video success"));
    Button* close = screen.gameObject().FindChild("ButtonClose")->GetComponent<Button>();
    ASSERT_NE(close, nullptr);
    close->Click();
    // The screen is gone right after the click, with no frame run in between.
    EXPECT_FALSE(screen.gameObject().IsActiveInHierarchy());
    ASSERT_TRUE(WaitForLog("Close video not null success False"));
    for (int frame = 0; frame < 3; ++frame) RunFrame(0.5f);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Requests("rewarded video").size(), 2u);
}

TEST_F(RewardVideoScreenTest, AVideoPlayedToTheEndTakesTheScreenAwayAndPaysOnce) {
    StartAds(R"("AdsFillRate": 1, "AdsLoadDelaySeconds": 0, "AdsVideoSeconds": 0)");
    int rewards = 0;
    RewardVideoScreen& screen = ShowVideo(rewards);
    ASSERT_TRUE(WaitForLog("Close video "));
    // The end of the video reaches the screen and the reward callback in this one frame.
    RunFrame(0.5f);
    EXPECT_FALSE(screen.gameObject().IsActiveInHierarchy());
    EXPECT_EQ(rewards, 1);
    // The same screen serves the next video.
    ShowVideo(rewards);
    // The address is compared, so a second screen built for the second video would fail here.
    EXPECT_EQ(m_Ads->VideoScreen(), &screen);
    EXPECT_TRUE(screen.gameObject().IsActiveInHierarchy());
}

}  // namespace
}  // namespace korvanta
