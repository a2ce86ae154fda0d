/*
 * Covers the path the rule tests cannot reach: a reward request with a video really loaded. The
 * request goes from the reward manager through the ads manager to the SDK, and the payment comes
 * back once frames are run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/reward_ads_manager.h"
#include "ads_fixture.h"
#include "foundation/screen_requests.h"
#include "profile/profile_manager.h"

namespace korvanta {
namespace {

// The rules over a real ads manager whose SDK fills every request at once.
class RewardAdsVideoTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        StartAds(R"("AdsFillRate": 1, "AdsLoadDelaySeconds": 0, "AdsVideoSeconds": 0)");
        GameObject::Create("ProfileManager")->AddComponent<ProfileManager>();
        ScreenRequests::SetHandler([this](const ScreenRequest& request) {
            screens.push_back(request.target);
            return true;
        });
        RewardAdsManager::Instance().Init();
    }
    std::vector<std::string> screens;
};

TEST_F(RewardAdsVideoTest, ALoadedVideoIsShownAndPaysOnceOnTheMainLoop) {
    RewardAdsManager& rewards = RewardAdsManager::Instance();
    ASSERT_TRUE(PumpUntil([&] { return rewards.IsRewardAdsLoaded(); }));
    // Two ignored bonuses make the reset to zero visible after the video request.
    rewards.IgnoreReward();
    rewards.IgnoreReward();
    int paid = 0;
    rewards.ShowRewardAds([&paid] { ++paid; });
    EXPECT_EQ(rewards.GetIgnoreRewardTime(), 0);
    EXPECT_TRUE(screens.empty()) << "no notice while a video is there";
    ASSERT_TRUE(PumpUntil([&] { return paid > 0; }));
    // Paying is already confirmed, so these frames only look for a second payment.
    for (int frame = 0; frame < 5; ++frame) RunFrame(0.5f);
    EXPECT_EQ(paid, 1);
}

}  // namespace
}  // namespace korvanta
