/*
 * Runs the ads manager against the simulated SDK and checks when it requests, shows, pays and
 * replaces adverts. Each test picks the SDK's behaviour through settings, then reads the outcome
 * from the request records, the log and a callback record. The SDK works on its own thread and its
 * results reach callbacks only when a frame runs, so the choice of wait matters. PumpUntil runs
 * frames and lets results through, while WaitForLog runs none and leaves them pending, which lets
 * a test look at the state between the SDK's event and the main loop's reaction.
 */
#include "ads/ads_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ads/ad_sdk_mediation_controller.h"
#include "ads_fixture.h"

namespace korvanta {
namespace {

// Twenty steps of 0.5 add up to exactly 10 in floating point, so the countdown tests can expect
// the retry on an exact frame.
constexpr float kHalfSecond = 0.5f;
// The retry delay after a failed interstitial, in frames of half a second.
constexpr int kRetryFrames = 20;

// These are JSON members without the outer braces, because StartAds adds those. A test appends
// further members with a leading comma.
const std::string kOffline = R"("AdsFillRate": 0, "AdsLoadDelaySeconds": 0)";
const std::string kInstantVideo = R"("AdsFillRate": 1, "AdsLoadDelaySeconds": 0, "AdsVideoSeconds": 0)";
const std::string kLongVideo = R"("AdsFillRate": 1, "AdsLoadDelaySeconds": 0, "AdsVideoSeconds": 600)";

// What a success or close callback saw when it ran.
struct CallbackRecord {
    int calls = 0;
    // Latches to false on the first call from another thread. It is also true when no call came,
    // so it only means something together with calls.
    bool onMainThread = true;
    // Taken when the record is built, so the record has to be created on the thread that runs the
    // frames.
    std::thread::id mainThread = std::this_thread::get_id();

    // The returned function keeps a pointer to this record, so the record must stay in place for
    // as long as the callback may still run.
    AdsManager::Callback Callback() {
        return [this] {
            ++calls;
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
        };
    }
};

TEST_F(AdsTest, WithoutNetworkBothKindsAreRequestedAgainEveryTenSeconds) {
    StartAds(kOffline + R"(, "AdsAndroidInterstitialUnitId": "unit-i", "AdsAndroidRewardedVideoUnitId": "unit-v")");
    for (std::size_t round = 1; round <= 3; ++round) {
        // Both failures of the round are in (each handed on before it is logged), then drained.
        ASSERT_TRUE(PumpUntil([&] {
            // The log keeps the lines of earlier rounds, so round 2 waits for two lines of each
            // kind, not one.
            return LoggedWith("Load video fail").size() == round && LoggedWith("Load interstitial failed").size() == round;
        })) << "round " << round;
        // A frame of no game time handles failures still waiting without using up any of the
        // countdown, so the cooldown below is exactly 10.
        RunFrame(0.0f);
        EXPECT_DOUBLE_EQ(m_Ads->m_AdsLoadingCooldown, 10);
        ASSERT_EQ(Requests("interstitial").size(), round);
        ASSERT_EQ(Requests("rewarded video").size(), round);
        // Nineteen frames make 9.5 seconds, just short of the delay. The twentieth, run after the
        // check, completes the ten.
        for (int frame = 1; frame < kRetryFrames; ++frame) {
            RunFrame(kHalfSecond);
        }
        EXPECT_EQ(Requests("interstitial").size(), round) << "nothing before the ten seconds are over";
        RunFrame(kHalfSecond);
        EXPECT_EQ(Requests("interstitial").size(), round + 1);
        EXPECT_EQ(Requests("rewarded video").size(), round + 1);
    }
    const std::vector<AdRequestRecord> interstitials = Requests("interstitial");
    EXPECT_EQ(interstitials.front().testDevices.size(), 1u) << "the first interstitial request carries one";
    // Starts at 1 because the first request is the exception: it carries one test device, and the
    // later ones carry five.
    for (std::size_t i = 1; i < interstitials.size(); ++i) {
        EXPECT_EQ(interstitials[i].testDevices.size(), 5u) << "request " << i;
        EXPECT_EQ(interstitials[i].adUnitId, "unit-i");
    }
    for (const AdRequestRecord& video : Requests("rewarded video")) {
        EXPECT_EQ(video.testDevices.size(), 1u);
        EXPECT_EQ(video.adUnitId, "unit-v");
    }
    EXPECT_EQ(LoggedWith("Use mediation platform =============== AD_SDK").size(), 1u);
}

TEST_F(AdsTest, AFailedVideoIsAskedForAgainTenSecondsLaterWhileTheInterstitialStaysLoaded) {
    // The SDK's draws for this seed: the interstitial fills, the video fails, its retry fills.
    StartAds(R"("AdsFillRate": 0.5, "AdsLoadDelaySeconds": 0, "AdsRandomSeed": 16)");
    // A cooldown above zero shows that the video's failure has reached the main loop. Waiting for
    // the interstitial alone could end before that.
    ASSERT_TRUE(PumpUntil([&] { return m_Ads->IsInterstitialAdLoaded() && m_Ads->m_AdsLoadingCooldown > 0; }));
    EXPECT_FALSE(m_Ads->IsRewardVideoLoaded());
    for (int frame = 0; frame < kRetryFrames; ++frame) RunFrame(kHalfSecond);
    EXPECT_EQ(Requests("rewarded video").size(), 2u);
    EXPECT_EQ(Requests("interstitial").size(), 1u) << "the loaded interstitial is kept";
    EXPECT_TRUE(PumpUntil([&] { return m_Ads->IsRewardVideoLoaded(); }));
}

TEST_F(AdsTest, ACompletedVideoPaysOnceOnTheMainLoopAFrameAfterTheSdkAndANewOneIsRequested) {
    StartAds(kInstantVideo);
    ASSERT_TRUE(PumpUntil([&] { return m_Ads->IsReadyToShowRewardVideo(); }));
    CallbackRecord reward;
    m_Ads->ShowRewardVideo(reward.Callback(), nullptr);
    // No frame runs during this wait, so the video is over for the SDK while the reward and the
    // replacement request are both still pending.
    ASSERT_TRUE(WaitForLog("Close video "));
    EXPECT_EQ(reward.calls, 0) << "the SDK's thread hands the reward on, it does not pay it";
    EXPECT_TRUE(m_Ads->MediationController().IsWatchSuccess());
    EXPECT_EQ(Requests("rewarded video").size(), 1u);

    RunFrame(kHalfSecond);
    EXPECT_EQ(reward.calls, 1);
    EXPECT_TRUE(reward.onMainThread);
    EXPECT_EQ(Requests("rewarded video").size(), 2u) << "a closed video is replaced at once";
    // The bound is loose so that the half-second frame just run may already have been taken off
    // the ten seconds.
    EXPECT_GT(m_Ads->m_AdsLoadingCooldown, 9) << "and the retry countdown is armed";

    ASSERT_TRUE(PumpUntil([&] { return m_Ads->IsRewardVideoLoaded(); }));
    // These 2.5 seconds give a second payment the chance to show, and they stay well below the
    // ten-second retry.
    for (int frame = 0; frame < 5; ++frame) RunFrame(kHalfSecond);
    EXPECT_EQ(reward.calls, 1) << "one video pays once";
}

TEST_F(AdsTest, AVideoClosedBeforeItsEndPaysNothingAndIsReplaced) {
    // At 600 seconds the video cannot reach its end during the test, so the close has to come from
    // the call below.
    StartAds(kLongVideo);
    ASSERT_TRUE(PumpUntil([&] { return m_Ads->IsRewardVideoLoaded(); }));
    CallbackRecord reward;
    m_Ads->ShowRewardVideo(reward.Callback(), nullptr);
    ASSERT_TRUE(WaitForLog("Start video success"));
    m_Ads->CloseRewardVideo();
    ASSERT_TRUE(WaitForLog("Close video "));
    EXPECT_EQ(LoggedWith("Close video not null success False").size(), 1u);
    for (int frame = 0; frame < 3; ++frame) RunFrame(kHalfSecond);
    EXPECT_EQ(reward.calls, 0);
    // The first request plus one replacement. The three frames cover only 1.5 seconds, so the
    // ten-second retry cannot account for the second request.
    EXPECT_EQ(Requests("rewarded video").size(), 2u);
    ASSERT_TRUE(PumpUntil([&] { return m_Ads->IsRewardVideoLoaded(); }));
    // The next video pays its own callback only, never the one closed early.
    CallbackRecord second;
    m_Ads->ShowRewardVideo(second.Callback(), nullptr);
    // Waits for two lines because the first video's start is still in the log and would satisfy a
    // count of one at once.
    ASSERT_TRUE(WaitForLog("Start video success", 2));
    // The second video is still playing, so its own callback has not run either and the sum must
    // be zero.
    EXPECT_EQ(reward.calls + second.calls, 0);
}

TEST_F(AdsTest, ShowingWithoutALoadedVideoStoresNothingAndPaysNothing) {
    StartAds(kOffline);
    // The cooldown is armed once a failed load has been handled, so the show call below meets a
    // manager that has tried and has no video.
    ASSERT_TRUE(PumpUntil([&] { return m_Ads->m_AdsLoadingCooldown > 0; }));
    CallbackRecord reward;
    m_Ads->ShowRewardVideo(reward.Callback(), nullptr);
    for (int frame = 0; frame < 3; ++frame) RunFrame(kHalfSecond);
    EXPECT_EQ(reward.calls, 0);
    EXPECT_TRUE(LoggedWith("Start video success").empty());
}

TEST_F(AdsTest, AClosedInterstitialIsReplacedAndTheCallersActionRunsOnTheMainLoopAFrameLater) {
    StartAds(kInstantVideo);
    ASSERT_TRUE(PumpUntil([&] { return m_Ads->IsReadyToShowInterstitial(); }));
    CallbackRecord closed;
    m_Ads->ShowInterstitial(closed.Callback(), true);
    ASSERT_TRUE(WaitForLog("EndClose"));
    EXPECT_EQ(LoggedWith("Close interstital not null").size(), 1u);
    // The advert is already closed for the SDK, but without a frame the manager has not yet asked
    // for the next one.
    EXPECT_EQ(Requests("interstitial").size(), 1u);

    EXPECT_EQ(closed.calls, 0);
    RunFrame(kHalfSecond);
    EXPECT_EQ(Requests("interstitial").size(), 2u) << "the manager asks for a new one when the last closes";
    EXPECT_EQ(closed.calls, 1);
    EXPECT_TRUE(closed.onMainThread);
    // The closed advert went, not the one loading in its place.
    EXPECT_TRUE(PumpUntil([&] { return m_Ads->IsInterstitialAdLoaded(); }));
    // The replacement is loaded by now, and a further frame must not run the first advert's
    // callback again.
    RunFrame(kHalfSecond);
    EXPECT_EQ(closed.calls, 1);
}

TEST_F(AdsTest, QuittingTheAppDestroysTheLoadedInterstitial) {
    StartAds(kInstantVideo);
    ASSERT_TRUE(PumpUntil([&] { return m_Ads->IsInterstitialAdLoaded(); }));
    m_Ads->OnAppQuit();
    EXPECT_FALSE(m_Ads->IsInterstitialAdLoaded());
    // Showing after the quit must do nothing, which the missing close line confirms after three
    // frames.
    m_Ads->ShowInterstitial(nullptr, false);
    for (int frame = 0; frame < 3; ++frame) RunFrame(kHalfSecond);
    EXPECT_TRUE(LoggedWith("Close interstital").empty());
}

TEST_F(AdsTest, TheOfferIsHeldBackSixTimesThenAlwaysAllowed) {
    StartAds(kOffline);
    const std::vector<bool> expected = {false, false, false, false, false, false, true, true, true};
    std::vector<bool> answers;
    // The calls themselves move the count on, with no frames between them: six answers of false,
    // then true from the seventh.
    for (std::size_t i = 0; i < expected.size(); ++i) answers.push_back(m_Ads->IsGoodToShowOffer());
    EXPECT_EQ(answers, expected);
}

TEST_F(AdsTest, TheBannerLoadsForItsUnitWithAPlainRequest) {
    StartAds(kInstantVideo + R"(, "AdsAndroidBannerUnitId": "unit-b")");
    m_Ads->SetupBannerAds();
    const std::vector<AdRequestRecord> banners = Requests("banner");
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners.front().adUnitId, "unit-b");
    // The banner request carries no test devices, unlike the interstitial and video requests
    // checked above.
    EXPECT_TRUE(banners.front().testDevices.empty());
    ASSERT_TRUE(WaitForLog("HandleAdLoaded event received"));
    EXPECT_TRUE(WaitForLog("Init Ready")) << "the SDK reported its start-up";
}

TEST_F(AdsTest, ADestroyedManagerLeavesTheSdksLateEventsWithNowhereToGo) {
    StartAds(kLongVideo);
    ASSERT_TRUE(PumpUntil([&] { return m_Ads->IsRewardVideoLoaded(); }));
    CallbackRecord reward;
    m_Ads->ShowRewardVideo(reward.Callback(), nullptr);
    ASSERT_TRUE(WaitForLog("Start video success"));
    // Closes the video through the SDK and not the manager, directly before the destroy, so that
    // the close event has no manager left to pay through.
    AdsSdk::Shared().SharedRewardedVideo().Close();
    GameObject::Destroy(&m_Ads->gameObject());
    // The instance is checked only after this frame has run, and the frames that follow give a
    // late reward the chance to appear.
    RunFrame(kHalfSecond);
    EXPECT_EQ(AdsManager::Instance(), nullptr);
    for (int frame = 0; frame < 3; ++frame) RunFrame(kHalfSecond);
    EXPECT_EQ(reward.calls, 0);
}

}  // namespace
}  // namespace korvanta
