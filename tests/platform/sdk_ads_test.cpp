/*
 * Runs the ads SDK against scripted fill rates and video lengths and checks which events come, in
 * what order and on which thread. Handlers run on the SDK's worker thread and write names into an
 * SdkEventRecorder; the test thread waits for a number of events and then compares the list.
 * WaitFor takes the total since the recorder was made, not the number of new events, so its
 * argument grows through a test. The game clock test goes without waiting and moves time on
 * itself.
 */
#include <gtest/gtest.h>

#include <future>

#include "platform/ads_sdk.h"
#include "platform/random.h"
#include "sdk_event_recorder.h"

namespace korvanta {
namespace {

// The values are the fill rate, the load time in seconds, the video length in seconds and the
// seed. Loads take no time here, and a video ends at once unless a length is given.
AdsSdkConfig Config(double fillRate, double videoSeconds = 0) {
    return {fillRate, 0, videoSeconds, 7};
}

// The handlers keep a reference to the recorder, so it has to outlive the SDK that calls them. The
// tests declare it before the AdsSdk, which makes it the later of the two to be destroyed.
RewardedVideoEvents RecordAll(SdkEventRecorder& events) {
    RewardedVideoEvents handlers;
    handlers.loaded = events.Handler("loaded");
    handlers.failedToLoad = [&events](const std::string& message) { events.Record("failed " + message); };
    handlers.opening = events.Handler("opening");
    handlers.started = events.Handler("started");
    handlers.rewarded = [&events](const AdReward&) { events.Record("rewarded"); };
    handlers.closed = events.Handler("closed");
    handlers.leavingApplication = events.Handler("leaving");
    handlers.completed = events.Handler("completed");
    return handlers;
}

TEST(AdsSdkTest, AWatchedVideoRaisesItsEventsInOrderOnTheWorkerThread) {
    SdkEventRecorder events;
    AdsSdk sdk(Config(1));
    RewardedVideoAd& video = sdk.SharedRewardedVideo();
    video.SetEvents(RecordAll(events));
    EXPECT_FALSE(video.Show()) << "nothing is loaded yet";

    video.LoadAd(AdRequest().AddTestDevice("0fed5b39519c886aa435cee9d243ef8c"), "unit-video");
    ASSERT_TRUE(events.WaitFor(1));
    EXPECT_TRUE(video.IsLoaded());
    ASSERT_TRUE(video.Show());
    // Showing uses the loaded video up straight away, before it has finished playing.
    EXPECT_FALSE(video.IsLoaded());
    ASSERT_TRUE(events.WaitFor(6));
    EXPECT_EQ(events.Names(),
              (std::vector<std::string>{"loaded", "opening", "started", "completed", "rewarded", "closed"}));
    EXPECT_TRUE(events.NoneOnThisThread());
    EXPECT_FALSE(video.IsLoaded()) << "a watched video must be loaded again";
}

TEST(AdsSdkTest, OnTheGameClockLoadsAndVideosTakeGameSecondsAndStillRaiseOnTheWorker) {
    SdkEventRecorder events;
    // The last value puts the SDK on the game clock. AdvanceClock takes the time reached, not a
    // step: the load asked for at 0 is due at 0.5, and the video shown at 0.5 ends at 5.5.
    AdsSdk sdk(AdsSdkConfig{1, 0.5, 5, 7, true});
    RewardedVideoAd& video = sdk.SharedRewardedVideo();
    video.SetEvents(RecordAll(events));
    video.LoadAd(AdRequest(), "unit-video");
    sdk.AdvanceClock(0.4);
    EXPECT_TRUE(events.Names().empty()) << "a load takes half a game second";
    sdk.AdvanceClock(0.5);
    // Read with no WaitFor, so this relies on AdvanceClock returning after the events that are due
    // have been raised.
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"loaded"}));
    ASSERT_TRUE(video.Show());
    // The time stays the same, but the call lets the worker deal with the Show just made.
    sdk.AdvanceClock(0.5);
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"loaded", "opening", "started"}));
    sdk.AdvanceClock(5.49);
    sdk.AdvanceClock(1.0);  // the clock never goes back
    EXPECT_EQ(events.Names().size(), 3u) << "the video plays five game seconds";
    sdk.AdvanceClock(5.5);
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"loaded", "opening", "started", "completed", "rewarded", "closed"}));
    EXPECT_TRUE(events.NoneOnThisThread());
}

TEST(AdsSdkTest, AVideoClosedBeforeItsEndGivesNoReward) {
    SdkEventRecorder events;
    // Ten minutes of video, so that Close surely comes before the end.
    AdsSdk sdk(Config(1, 600));
    RewardedVideoAd& video = sdk.SharedRewardedVideo();
    video.SetEvents(RecordAll(events));
    video.LoadAd(AdRequest(), "unit-video");
    ASSERT_TRUE(events.WaitFor(1));
    ASSERT_TRUE(video.Show());
    ASSERT_TRUE(events.WaitFor(3));
    video.Click();
    video.Close();
    ASSERT_TRUE(events.WaitFor(5));
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"loaded", "opening", "started", "leaving", "closed"}));
    // Closing again must raise nothing. The load after it gives the next event a known name, so a
    // stray second "closed" would take its place as the sixth.
    video.Close();
    video.LoadAd(AdRequest(), "unit-video");
    ASSERT_TRUE(events.WaitFor(6));
    EXPECT_EQ(events.Names().back(), "loaded") << "nothing more came from the closed video";
}

TEST(AdsSdkTest, AFillRateOfZeroNeverLoads) {
    SdkEventRecorder events;
    AdsSdk sdk(Config(0));
    // Many tries, since a single failed load could also happen by chance at a rate above zero.
    constexpr std::size_t kTries = 25;
    std::vector<std::shared_ptr<InterstitialAd>> adverts;
    for (std::size_t i = 0; i < kTries; ++i) {
        auto advert = sdk.CreateInterstitial("unit-interstitial");
        // The slots are loaded, failed to load, opening and closed; an empty one is simply not
        // recorded.
        advert->SetEvents({events.Handler("loaded"),
                           [&events](const std::string& message) { events.Record("failed " + message); }, {}, {}});
        advert->LoadAd(AdRequest());
        adverts.push_back(advert);
    }
    ASSERT_TRUE(events.WaitFor(kTries));
    EXPECT_EQ(events.Names(), std::vector<std::string>(kTries, "failed No fill"));
    for (const auto& advert : adverts) {
        EXPECT_FALSE(advert->IsLoaded());
        EXPECT_FALSE(advert->Show());
    }
}

TEST(AdsSdkTest, AnInterstitialShowsClosesAndRaisesNothingOnceDestroyed) {
    SdkEventRecorder events;
    AdsSdk sdk(Config(1));
    auto advert = sdk.CreateInterstitial("unit-interstitial");
    advert->SetEvents({events.Handler("loaded"), {}, events.Handler("opening"), events.Handler("closed")});
    advert->LoadAd(AdRequest());
    ASSERT_TRUE(events.WaitFor(1));
    ASSERT_TRUE(advert->Show());
    // No Close is called: the interstitial goes from opening to closed by itself.
    ASSERT_TRUE(events.WaitFor(3));
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"loaded", "opening", "closed"}));

    // Destroyed while its load is under way: the worker is held in another advert's handler
    // until then, and a third advert's event shows that the first one's turn has passed.
    std::promise<void> entered;
    std::promise<void> release;
    auto blocker = sdk.CreateInterstitial("unit-interstitial");
    // This handler keeps the worker busy until release is set. A promise can be set just once, so
    // blocker must not be loaded a second time.
    blocker->SetEvents({[&] {
                            entered.set_value();
                            release.get_future().wait();
                        },
                        {}, {}, {}});
    blocker->LoadAd(AdRequest());
    // Queued behind blocker, so this load cannot finish while the worker is held.
    advert->LoadAd(AdRequest());
    entered.get_future().wait();
    advert->Destroy();
    release.set_value();
    auto fence = sdk.CreateInterstitial("unit-interstitial");
    fence->SetEvents({events.Handler("fence loaded"), {}, {}, {}});
    fence->LoadAd(AdRequest());
    // Had the destroyed advert still raised its event, the fourth name would be "loaded" instead
    // of "fence loaded".
    ASSERT_TRUE(events.WaitFor(4));
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"loaded", "opening", "closed", "fence loaded"}));
    EXPECT_FALSE(advert->IsLoaded());
    EXPECT_FALSE(advert->Show());
}

TEST(AdsSdkTest, BannersLoadShowAndHide) {
    SdkEventRecorder events;
    AdsSdk sdk(Config(1));
    auto banner = sdk.CreateBanner("unit-banner");
    banner->SetEvents({events.Handler("loaded"), {}, events.Handler("opening"), events.Handler("closed"),
                       events.Handler("leaving")});
    EXPECT_FALSE(banner->IsVisible());
    banner->LoadAd(AdRequest());
    ASSERT_TRUE(events.WaitFor(1));
    // A loaded banner is visible without a call to Show.
    EXPECT_TRUE(banner->IsVisible());
    banner->Hide();
    EXPECT_FALSE(banner->IsVisible());
    banner->Show();
    banner->Click();
    // Show and Click together add opening, leaving and closed to the first event. Hide adds none,
    // or "closed" would stand before "opening".
    ASSERT_TRUE(events.WaitFor(4));
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"loaded", "opening", "leaving", "closed"}));
}

TEST(AdsSdkTest, RequestsKeepTheirTestDevicesAndInitialisationReportsReady) {
    SdkEventRecorder events;
    AdsSdk sdk(Config(1));
    sdk.Initialize([&events](const std::string& status) { events.Record("init " + status); });
    AdRequest five;
    for (const char* id : {"a1", "a2", "a3", "a4", "a5"}) {
        five.AddTestDevice(id);
    }
    // The advert is dropped right after the call, but its request stays in the SDK's record.
    sdk.CreateInterstitial("unit-interstitial")->LoadAd(AdRequest().AddTestDevice("a1"));
    sdk.SharedRewardedVideo().LoadAd(five, "unit-video");
    // Neither advert has handlers, so the status from Initialize is the one event to wait for.
    ASSERT_TRUE(events.WaitFor(1));
    EXPECT_EQ(events.Names(), std::vector<std::string>{"init Ready"});
    EXPECT_TRUE(sdk.IsInitialized());
    const std::vector<AdRequestRecord> requests = sdk.RecentRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].kind, "interstitial");
    EXPECT_EQ(requests[0].testDevices, std::vector<std::string>{"a1"});
    EXPECT_EQ(requests[1].kind, "rewarded video");
    EXPECT_EQ(requests[1].adUnitId, "unit-video");
    EXPECT_EQ(requests[1].testDevices.size(), 5u);
}

TEST(AdsSdkTest, FillsFollowTheSdksOwnSeedAndLeaveTheGamesGeneratorAlone) {
    // Gives one digit per advert in order of creation, 1 for loaded and 0 for no fill, from a new
    // SDK with the given seed and a fill rate of one half.
    const auto fills = [](std::uint64_t seed) {
        SdkEventRecorder events;
        AdsSdk sdk({0.5, 0, 0, seed});
        std::vector<std::shared_ptr<InterstitialAd>> adverts;
        for (int i = 0; i < 40; ++i) {
            auto advert = sdk.CreateInterstitial("unit");
            advert->SetEvents({events.Handler("1"), [&events](const std::string&) { events.Record("0"); }, {}, {}});
            advert->LoadAd(AdRequest());
            adverts.push_back(advert);
        }
        EXPECT_TRUE(events.WaitFor(40));
        std::string pattern;
        for (const auto& advert : adverts) {
            pattern += advert->IsLoaded() ? '1' : '0';
        }
        return pattern;
    };
    Random::Shared().Seed(99);
    const std::string first = fills(3);
    // The shared generator's next number equals the first one from a new Random(99), which shows
    // that 40 loads drew nothing from it.
    EXPECT_EQ(Random::Shared().Range(0, 1 << 30), Random(99).Range(0, 1 << 30));
    EXPECT_EQ(fills(3), first);
    // Both digits must occur, or the equal patterns above would prove little about the seed.
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_NE(first.find('1'), std::string::npos);
}

}  // namespace
}  // namespace korvanta
