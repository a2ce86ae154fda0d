/*
 * Turns the SDK's advert events into the game's callbacks, and holds the current interstitial, the
 * shared rewarded video and the banner. An advert gets its events first and is loaded after. The
 * interstitial and video handlers reach the controller through a weak pointer and queue stored
 * callbacks for the next frame. Each interstitial load makes a new advert, swapped in under
 * m_Mutex, while the rewarded video is one object that is loaded again. Init sets IsInited, which
 * the destructor reads before it detaches the video's handlers.
 */
#include "ads/ad_sdk_mediation_controller.h"

#include <algorithm>
#include <utility>

#include "foundation/event_manager.h"
#include "platform/ad_request.h"
#include "platform/ads_sdk.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace korvanta {
namespace {

// The first interstitial request and every rewarded-video request carry one test device;
// every later interstitial request carries five.
constexpr std::size_t kFewTestDevices = 1;
constexpr std::size_t kAllTestDevices = 5;

std::string NullText(const AdsMediationController::Callback& callback) {
    return callback ? "not null" : "null";
}

// Runs the callback on the main loop at the next frame.
void HandOn(AdsMediationController::Callback callback) {
    // An empty callback is dropped here, so the handlers can pass on whatever was stored without
    // testing it first.
    if (callback) {
        EventManager::AddEventNextFrame(EventListener(std::move(callback)));
    }
}

}  // namespace

AdSdkMediationController::AdSdkMediationController(AdsSdk& sdk)
    : m_Sdk(sdk),
      m_TestDeviceIds(Settings::Shared().GetStrings("AdsTestDeviceIds")),
      m_RewardBasedVideo(sdk.SharedRewardedVideo().shared_from_this()) {
    const Settings& settings = Settings::Shared();
    m_AndroidAppId = settings.GetString("AdsAndroidAppId");
    m_AndroidInterstitialUnitId = settings.GetString("AdsAndroidInterstitialUnitId");
    m_AndroidRewardedVideoUnitId = settings.GetString("AdsAndroidRewardedVideoUnitId");
    m_AndroidBannerUnitId = settings.GetString("AdsAndroidBannerUnitId");
    m_IosInterstitialUnitId = settings.GetString("AdsIosInterstitialUnitId");
    m_IosRewardedVideoUnitId = settings.GetString("AdsIosRewardedVideoUnitId");
}

// The rewarded video is shared with the SDK and can outlive this object, so its handlers are
// replaced by empty ones. A controller that was never initialised leaves them as they are.
AdSdkMediationController::~AdSdkMediationController() {
    if (IsInited) {
        m_RewardBasedVideo->SetEvents({});
    }
    DestroyInterstitialAd();
    if (m_BannerView) {
        m_BannerView->Destroy();
    }
}

void AdSdkMediationController::Init() {
    // Set at once, without waiting for the SDK's status, so a second look at IsInited right after
    // this call already finds it true.
    IsInited = true;
    m_Sdk.Initialize([](const std::string& status) { Log::Write("Init " + status); });
}

AdRequest AdSdkMediationController::RequestWithTestDevices(std::size_t count) const {
    AdRequest request;
    // The settings may list fewer devices than asked for: with three ids, a request for five
    // carries three and a request for one carries one. With no ids the request carries none.
    const std::size_t carried = std::min(count, m_TestDeviceIds.size());
    for (std::size_t i = 0; i < carried; ++i) {
        request.AddTestDevice(m_TestDeviceIds[i]);
    }
    return request;
}

// Interstitials

void AdSdkMediationController::InitInterstitialAd(Callback adClosedCallback, Callback adLoadFailedCallback,
                                                  Callback adLoadSuccessCallback) {
    // The callbacks go to the base class before the load starts, because the SDK's thread may
    // report a result as soon as it does.
    AdsMediationController::InitInterstitialAd(std::move(adClosedCallback), std::move(adLoadFailedCallback),
                                               std::move(adLoadSuccessCallback));
    LoadInterstitial(kFewTestDevices);
}

void AdSdkMediationController::RequestInterstitialAd() {
    Log::Write("Request interstitial ads");
    LoadInterstitial(kAllTestDevices);
}

void AdSdkMediationController::LoadInterstitial(std::size_t testDevices) {
    const std::shared_ptr<InterstitialAd> advert = m_Sdk.CreateInterstitial(m_AndroidInterstitialUnitId);
    // Empty unless a shared_ptr owns the controller; the handlers would then find nothing to lock
    // and do nothing.
    const std::weak_ptr<AdSdkMediationController> self = weak_from_this();
    // The closed handler is kept by the advert itself, so a strong pointer in it would make the
    // advert keep itself alive.
    const std::weak_ptr<InterstitialAd> weakAdvert = advert;
    InterstitialEvents events;
    events.loaded = [self] {
        if (const auto controller = self.lock()) controller->HandleInterstitialLoaded();
    };
    events.failedToLoad = [self](const std::string&) {
        if (const auto controller = self.lock()) controller->HandleInterstitialFailedToLoad();
    };
    events.closed = [self, weakAdvert] {
        if (const auto controller = self.lock()) controller->HandleInterstitialClosed(weakAdvert);
    };
    advert->SetEvents(std::move(events));
    {
        // The lock covers only the swap. LoadAd is called after it is released, so a handler that
        // takes m_Mutex cannot block against this call.
        std::lock_guard lock(m_Mutex);
        m_Interstitial = advert;
    }
    advert->LoadAd(RequestWithTestDevices(testDevices));
}

std::shared_ptr<InterstitialAd> AdSdkMediationController::CurrentInterstitial() const {
    // Returns a copy of the pointer taken under the lock. The caller's advert stays alive even if
    // the closed handler clears the member a moment later.
    std::lock_guard lock(m_Mutex);
    return m_Interstitial;
}

bool AdSdkMediationController::IsInterstitialLoaded() const {
    const std::shared_ptr<InterstitialAd> advert = CurrentInterstitial();
    return advert && advert->IsLoaded();
}

void AdSdkMediationController::ShowInterstitialAd() {
    const std::shared_ptr<InterstitialAd> advert = CurrentInterstitial();
    if (!advert || !advert->IsLoaded()) {
        return;
    }
    {
        // Recorded before Show, so that the closed handler finds the advert here however soon it
        // runs.
        std::lock_guard lock(m_Mutex);
        m_ShownInterstitial = advert;
    }
    advert->Show();
}

void AdSdkMediationController::DestroyInterstitialAd() {
    std::shared_ptr<InterstitialAd> advert;
    {
        std::lock_guard lock(m_Mutex);
        // The pointer is taken out under the lock and destroyed outside it. A second call finds
        // null and does nothing.
        advert = std::exchange(m_Interstitial, nullptr);
    }
    if (advert) {
        advert->Destroy();
    }
}

void AdSdkMediationController::HandleInterstitialClosed(const std::weak_ptr<InterstitialAd>& closed) {
    // Read, not taken out: the same close callback serves every later interstitial until Init
    // stores another.
    const Callback close = Stored(&AdSdkMediationController::m_InterstitialAdCloseCallback);
    Log::Write("Close interstital " + NullText(close));
    HandOn(close);
    // Only the advert that closed goes: a new one may already be loading in its place.
    const std::shared_ptr<InterstitialAd> advert = closed.lock();
    {
        std::lock_guard lock(m_Mutex);
        // If advert A is showing and a retry has put B in m_Interstitial, closing A leaves B in
        // place and clears only m_ShownInterstitial. If A is already gone, advert is null and both
        // comparisons change nothing.
        if (m_Interstitial == advert) m_Interstitial = nullptr;
        if (m_ShownInterstitial == advert) m_ShownInterstitial = nullptr;
    }
    if (advert) {
        advert->Destroy();
    }
    Log::Write("EndClose");
}

void AdSdkMediationController::HandleInterstitialFailedToLoad() {
    // With AdsManager's hooks this ends in OnInterstitialAdFailedToLoad on the main loop, which
    // starts the retry countdown. The failed advert stays in m_Interstitial until the next load
    // replaces it.
    HandOn(Stored(&AdSdkMediationController::m_InterstitialAdLoadFailCallback));
    Log::Write("Load interstitial failed");
}

void AdSdkMediationController::HandleInterstitialLoaded() {
    HandOn(Stored(&AdSdkMediationController::m_InterstitialAdLoadSuccessCallback));
    Log::Write("Load interstitial success");
}

// Rewarded video

void AdSdkMediationController::InitRewardVideoAd(Callback videoClosed, Callback videoLoadFailed) {
    AdsMediationController::InitRewardVideoAd(std::move(videoClosed), std::move(videoLoadFailed));
    Log::Write("Init Reward Video");
    // The video object outlives single viewings, so its events are set once here and serve every
    // later reload.
    const std::weak_ptr<AdSdkMediationController> self = weak_from_this();
    RewardedVideoEvents events;
    events.loaded = [] { Log::Write("Load video success"); };
    events.failedToLoad = [self](const std::string&) {
        if (const auto controller = self.lock()) controller->HandleRewardBasedVideoFailedToLoad();
    };
    events.opening = [] { Log::Write("Opened video success"); };
    events.started = [] { Log::Write("Start video success"); };
    events.rewarded = [self](const AdReward&) {
        if (const auto controller = self.lock()) controller->HandleRewardBasedVideoRewarded();
    };
    events.closed = [self] {
        if (const auto controller = self.lock()) controller->HandleRewardBasedVideoClosed();
    };
    events.leavingApplication = [] { Log::Write("Reward Left Application"); };
    events.completed = [self] {
        if (const auto controller = self.lock()) controller->HandleRewardBasedVideoCompleted();
    };
    m_RewardBasedVideo->SetEvents(std::move(events));
    LoadRewardVideo();
}

void AdSdkMediationController::LoadRewardVideo() {
    m_RewardBasedVideo->LoadAd(RequestWithTestDevices(kFewTestDevices), m_AndroidRewardedVideoUnitId);
}

void AdSdkMediationController::RequestRewardVideoAd() {
    // A video that is ready is kept; asking again would only replace it with another load.
    if (m_RewardBasedVideo->IsLoaded()) {
        return;
    }
    Log::Write("Reload video");
    LoadRewardVideo();
}

bool AdSdkMediationController::IsRewardVideoLoaded() const {
    return m_RewardBasedVideo->IsLoaded();
}

void AdSdkMediationController::ShowRewardVideoAd(Callback successCallback, Callback failedCallback) {
    AdsMediationController::ShowRewardVideoAd(std::move(successCallback), std::move(failedCallback));
    if (m_RewardBasedVideo->IsLoaded()) {
        // Cleared before Show, so the result of an earlier viewing cannot be read as the result of
        // this one.
        m_IsWatchSuccess = false;
        m_RewardBasedVideo->Show();
    }
}

void AdSdkMediationController::CloseRewardVideoAd() {
    m_RewardBasedVideo->Close();
}

void AdSdkMediationController::HandleRewardBasedVideoRewarded() {
    // Taking the callback out is what limits the payment to one: a second reward event for the
    // same viewing finds it empty, and HandOn drops it.
    Callback success = Take(&AdSdkMediationController::m_WatchVideoSuccessCallback);
    Log::Write("Watch Video Success " + NullText(success));
    m_IsWatchSuccess = true;
    HandOn(std::move(success));
}

void AdSdkMediationController::HandleRewardBasedVideoClosed() {
    // A success callback still stored here was not earned: it goes with the video.
    const Callback unpaid = Take(&AdSdkMediationController::m_WatchVideoSuccessCallback);
    const Callback close = Stored(&AdSdkMediationController::m_CloseRewardVideoCallback);
    // After a paid viewing the first part reads "null", because the reward handler has already
    // taken the callback; "not null" means the video closed unpaid.
    Log::Write("Close video " + NullText(unpaid) + " success " + (m_IsWatchSuccess ? "True" : "False") + " " +
               " closedvideocallback " + NullText(close));
    HandOn(close);
}

// A failed video arms the retry as a failed interstitial does; otherwise, with an
// interstitial loaded, a missing video would never be asked for again.
void AdSdkMediationController::HandleRewardBasedVideoFailedToLoad() {
    HandOn(Stored(&AdSdkMediationController::m_LoadRewardVideoFailedCallback));
    Log::Write("Load video fail");
}

void AdSdkMediationController::HandleRewardBasedVideoCompleted() {
    Log::Write("Reward Video Complete");
    // Marks the video as watched but pays nothing; only the rewarded event hands on the success
    // callback.
    m_IsWatchSuccess = true;
}

// Banner

void AdSdkMediationController::InitBannerAds() {
    RequestBannerAds();
}

void AdSdkMediationController::RequestBannerAds() {
    // The old banner is destroyed before its pointer is overwritten, so repeated requests leave
    // one banner.
    if (m_BannerView) {
        m_BannerView->Destroy();
    }
    m_BannerView = m_Sdk.CreateBanner(m_AndroidBannerUnitId);
    // These handlers only write to the log and capture nothing, so they need no weak pointer to
    // the controller.
    BannerEvents events;
    events.loaded = [] { Log::Write("HandleAdLoaded event received"); };
    events.failedToLoad = [](const std::string& message) {
        Log::Write("HandleFailedToReceiveAd event received with message: " + message);
    };
    events.opening = [] { Log::Write("HandleAdOpened event received"); };
    events.closed = [] { Log::Write("HandleAdClosed event received"); };
    events.leavingApplication = [] { Log::Write("HandleAdLeavingApplication event received"); };
    m_BannerView->SetEvents(std::move(events));
    // The banner's request is empty: unlike the other two kinds of advert, it carries no test
    // devices.
    m_BannerView->LoadAd(AdRequest());
}

void AdSdkMediationController::ShowBannerAds() {
    // Before the first RequestBannerAds there is no view, and both showing and hiding do nothing.
    if (m_BannerView) m_BannerView->Show();
}

void AdSdkMediationController::HideBannerAds() {
    if (m_BannerView) m_BannerView->Hide();
}

}  // namespace korvanta
