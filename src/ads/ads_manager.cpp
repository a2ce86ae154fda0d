/*
 * Gives the game one place to show, request and retry adverts, over a single mediation controller.
 * OnCreated initialises the controller and hooks in this object's close and failure handlers,
 * which starts the first loads. A closed video or a failed load arms m_AdsLoadingCooldown, and
 * OnFrame counts it down and then asks for whatever is not loaded. Showing a video also raises a
 * screen of the game's own, hidden again when the video closes.
 */
#include "ads/ads_manager.h"

#include "ads/ad_sdk_mediation_controller.h"
#include "ads/reward_video_screen.h"
#include "foundation/event_listener.h"
#include "foundation/event_manager.h"
#include "platform/ads_sdk.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/resources.h"
#include "platform/settings.h"

namespace korvanta {

AdsManager* AdsManager::s_Instance = nullptr;

namespace {
// Registered once for the whole process; runs on every ResetAllProcessState().
const bool kResetRegistered = (RegisterProcessReset([] { AdsManager::ResetForTests(); }), true);
}  // namespace

AdsManager::AdsManager(AdsSdk& sdk) : m_MediationController(std::make_shared<AdSdkMediationController>(sdk)) {}

AdsManager::AdsManager() : AdsManager(AdsSdk::Shared()) {}

AdsManager::~AdsManager() {
    // Cleared only if it still points here, so destroying an older manager does not unset a newer
    // one.
    if (s_Instance == this) s_Instance = nullptr;
}

AdsManager::Callback AdsManager::Hook(void (AdsManager::*method)()) {
    return [listener = EventListener::Bind(this, method)] { listener.Invoke(); };
}

void AdsManager::OnCreated() {
    s_Instance = this;
    GameObject::DontDestroyOnLoad(&gameObject());
    Log::Write("Use mediation platform =============== " +
               std::string(AdsMediationTypeName(m_RewardVideoAdsConfig.adsMediationType)));
    UpdateAdsMediation();
}

void AdsManager::UpdateAdsMediation() {
    if (m_RewardVideoAdsConfig.adsMediationType == AdsMediationType::AD_SDK &&
        m_InterstitialAdsConfig.adsMediationType == AdsMediationType::AD_SDK) {
        m_MediationController->IsActive = true;
    }
    // Initialisation comes before the Init calls below, because each of those already starts a
    // load.
    InitAdsMediation();
    if (AdsMediationController* interstitial = GetSelectedInterstitialMediation()) {
        interstitial->InitInterstitialAd(Hook(&AdsManager::OnAdClosed), Hook(&AdsManager::OnInterstitialAdFailedToLoad),
                                         Hook(&AdsManager::OnInterstitialAdSuccessToLoad));
    }
    if (AdsMediationController* video = GetSelectedRewardVideosMediation()) {
        video->InitRewardVideoAd(Hook(&AdsManager::HandleRewardBasedVideoClosed),
                                 Hook(&AdsManager::HandleRewardBasedVideoFailedToLoad));
    }
}

void AdsManager::InitAdsMediation() {
    // Both selections can return the same controller. The IsInited test then makes the second turn
    // of the loop skip it.
    for (AdsMediationController* controller : {GetSelectedInterstitialMediation(), GetSelectedRewardVideosMediation()}) {
        if (controller != nullptr && !controller->IsInited) {
            controller->Init();
        }
    }
}

// Null means the configuration names a mediation other than AD_SDK, so callers test the result.
// Choosing the controller also marks it active.
AdsMediationController* AdsManager::Selected(const AdsConfig& config) {
    if (config.adsMediationType != AdsMediationType::AD_SDK) {
        return nullptr;
    }
    m_MediationController->IsActive = true;
    return m_MediationController.get();
}

AdsMediationController* AdsManager::GetSelectedInterstitialMediation() {
    return Selected(m_InterstitialAdsConfig);
}

AdsMediationController* AdsManager::GetSelectedRewardVideosMediation() {
    return Selected(m_RewardVideoAdsConfig);
}

AdsMediationController* AdsManager::GetSelectedBannerAdsMediation() {
    return Selected(m_BannerAdsConfig);
}

void AdsManager::OnFrame() {
    const double dt = FrameClock::Instance().DeltaTime();
    // Counting stops once the value is zero or just below it, so it does not run further down
    // while idle.
    if (m_AdsTime > 0) {
        m_AdsTime -= dt;
    }
    if (m_AdsLoadingCooldown > 0) {
        m_AdsLoadingCooldown -= dt;
        // Inside the outer test this is true on one frame for each arming. With 0.5 left and
        // frames of 0.3, the value goes to 0.2 and then to -0.1, where the requests are made; the
        // next frame skips the block until a handler arms it again.
        if (m_AdsLoadingCooldown <= 0) {
            if (!IsRewardVideoLoaded()) RequestRewardBasedVideo();
            if (!IsInterstitialAdLoaded()) RequestInterstitial();
        }
    }
}

void AdsManager::OnAppQuit() {
    m_MediationController->DestroyInterstitialAd();
}

// Rewarded video

void AdsManager::ShowRewardVideo(Callback successCallback, Callback failedCallback) {
    // With no video loaded nothing is shown, and neither callback is stored or run.
    if (AdsMediationController* video = GetSelectedRewardVideosMediation(); video && video->IsRewardVideoLoaded()) {
        video->ShowRewardVideoAd(std::move(successCallback), std::move(failedCallback));
        ShowVideoScreen();
    }
}

void AdsManager::ShowVideoScreen() {
    // The screen is built on first use and kept across scene changes. If its template cannot be
    // loaded, the video still plays without it, and the next showing tries again.
    if (!m_VideoScreen) {
        const ObjectTemplate* screen = Resources::Instance().LoadTemplate("UI/UIRewardVideo");
        if (screen == nullptr) {
            Log::Write("Erro  the rewarded video screen is missing: " + Resources::Instance().LastError());
            return;
        }
        GameObject* object = GameObject::Instantiate(screen);
        GameObject::DontDestroyOnLoad(object);
        m_VideoScreen = object->GetComponent<RewardVideoScreen>();
    }
    if (RewardVideoScreen* screen = m_VideoScreen.Get()) {
        screen->Show(Settings::Shared().GetNumber("AdsVideoSeconds"));
    }
}

bool AdsManager::IsRewardVideoLoaded() const {
    return m_MediationController->IsRewardVideoLoaded();
}

void AdsManager::CloseRewardVideo() {
    m_MediationController->CloseRewardVideoAd();
}

void AdsManager::RequestRewardBasedVideo() {
    if (AdsMediationController* video = GetSelectedRewardVideosMediation(); video && !video->IsRewardVideoLoaded()) {
        video->RequestRewardVideoAd();
    }
}

// Asks for the next video at once and also arms the countdown, so a video still not loaded when it
// ends is asked for again.
void AdsManager::HandleRewardBasedVideoClosed() {
    if (RewardVideoScreen* screen = m_VideoScreen.Get()) {
        screen->Hide();
    }
    m_AdsLoadingCooldown = m_MaxLoadingCooldown;
    RequestRewardBasedVideo();
}

void AdsManager::HandleRewardBasedVideoFailedToLoad() {
    // Does not ask again at once: with no connection, each failure would lead straight to another
    // request.
    m_AdsLoadingCooldown = m_MaxLoadingCooldown;
}

// Interstitials

void AdsManager::ShowInterstitial(Callback callback, bool /*isIngame*/) {
    // Stored before the advert is shown, because OnAdClosed reads it from here.
    m_InterstitialAdsClosedCallback = std::move(callback);
    if (AdsMediationController* interstitial = GetSelectedInterstitialMediation()) {
        interstitial->ShowInterstitialAd();
    }
}

bool AdsManager::IsInterstitialAdLoaded() const {
    return m_MediationController->IsInterstitialLoaded();
}

void AdsManager::RequestInterstitial() {
    if (AdsMediationController* interstitial = GetSelectedInterstitialMediation();
        interstitial && !interstitial->IsInterstitialLoaded()) {
        interstitial->RequestInterstitialAd();
    }
}

// The next interstitial is requested before the caller's callback is queued. If the SDK reports
// the close during frame 10, this runs in frame 11 and the callback in frame 12.
void AdsManager::OnAdClosed() {
    RequestInterstitial();
    if (m_InterstitialAdsClosedCallback) {
        EventManager::AddEventNextFrame(EventListener(m_InterstitialAdsClosedCallback));
    }
}

void AdsManager::OnInterstitialAdFailedToLoad() {
    m_AdsLoadingCooldown = m_MaxLoadingCooldown;
}

// Banner

void AdsManager::SetupBannerAds() {
    if (AdsMediationController* banner = GetSelectedBannerAdsMediation()) banner->InitBannerAds();
}

void AdsManager::ShowBannerAds() {
    if (AdsMediationController* banner = GetSelectedBannerAdsMediation()) banner->ShowBannerAds();
}

void AdsManager::HideBannerAds() {
    if (AdsMediationController* banner = GetSelectedBannerAdsMediation()) banner->HideBannerAds();
}

// Offers

bool AdsManager::IsGoodToShowOffer() {
    // Each call uses up one refusal: starting from 2, the answers are false, false, and then true
    // from there on. A negative count is never changed, so it refuses every time.
    if (m_NumberShowOffer == 0) {
        return true;
    }
    if (m_NumberShowOffer > 0) {
        --m_NumberShowOffer;
    }
    return false;
}

}  // namespace korvanta
