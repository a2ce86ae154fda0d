#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/ads_config.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

class AdsMediationController;
class AdSdkMediationController;
class AdsSdk;
class RewardVideoScreen;

// Keeps one interstitial and one rewarded video loaded through the mediation controller,
// shows them on request and retries loading after failures. A scene object that survives
// scene loads; it registers itself as the Instance when created.
//
// Everything here runs on the main loop: the controller hands the SDK's events over through
// the next-frame queue, so the handlers below (OnAdClosed, OnInterstitialAdFailedToLoad, …)
// and the callbacks of the game run one frame after the SDK raised them.
class AdsManager : public Behaviour {
public:
    using Callback = std::function<void()>;

    explicit AdsManager(AdsSdk& sdk);
    AdsManager();
    ~AdsManager() override;

    // The manager of the scene, nullptr when there is none.
    static AdsManager* Instance() { return s_Instance; }

    double m_AdsLoadingCooldown = 0;
    double m_MaxLoadingCooldown = 10;
    double m_AdsTime = 0;
    int m_CountingShownAds = 0;
    int m_MaxShowOffer = 6;
    int m_NumberShowOffer = 6;
    int m_RemainingSkipInterstital = 1;
    int m_SkipTime = 0;
    std::string m_AdsConfigString = "iviviio";
    std::string m_DefaultAdsString = "iviviio";
    AdsConfig m_RewardVideoAdsConfig;
    AdsConfig m_InterstitialAdsConfig;
    AdsConfig m_BannerAdsConfig;
    Callback m_InterstitialAdsClosedCallback;

    void OnCreated() override;
    void OnFrame() override;
    void OnAppQuit() override;

    void ShowRewardVideo(Callback successCallback, Callback failedCallback);
    bool IsRewardVideoLoaded() const;
    bool IsReadyToShowRewardVideo() const { return IsRewardVideoLoaded(); }
    // The viewer closes the video that is showing before its end (it grants nothing).
    void CloseRewardVideo();
    // The stand-in shown while a video plays; nullptr before the first video.
    RewardVideoScreen* VideoScreen() const { return m_VideoScreen.Get(); }

    // isIngame has no effect.
    void ShowInterstitial(Callback callback, bool isIngame);
    bool IsInterstitialAdLoaded() const;
    bool IsReadyToShowInterstitial() const { return IsInterstitialAdLoaded(); }

    void RequestRewardBasedVideo();
    void RequestInterstitial();

    void SetupBannerAds();
    void ShowBannerAds();
    void HideBannerAds();

    void UpdateAdsMediation();
    void InitAdsMediation();
    AdsMediationController* GetSelectedInterstitialMediation();
    AdsMediationController* GetSelectedRewardVideosMediation();
    AdsMediationController* GetSelectedBannerAdsMediation();

    // False while offers are still to be skipped (each call skips one), then true.
    bool IsGoodToShowOffer();
    void ConsumeNumberShowOffer(int amount) { m_NumberShowOffer -= amount; }
    void ConsumeNumberShowInterstitial(int amount) { m_RemainingSkipInterstital -= amount; }
    void SetSkipTime(int amount) { m_SkipTime = amount; }

    // The controller's handlers, run on the main loop.
    void OnAdClosed();
    void OnInterstitialAdFailedToLoad();
    void OnInterstitialAdSuccessToLoad() {}
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoFailedToLoad();

    AdSdkMediationController& MediationController() { return *m_MediationController; }

    // Forgets the manager.
    static void ResetForTests() { s_Instance = nullptr; }

private:
    AdsMediationController* Selected(const AdsConfig& config);
    // A callback that calls method while this manager lives.
    Callback Hook(void (AdsManager::*method)());
    // Shows the stand-in of a playing video, made from its template on first use.
    void ShowVideoScreen();

    static AdsManager* s_Instance;
    const std::shared_ptr<AdSdkMediationController> m_MediationController;
    Ref<RewardVideoScreen> m_VideoScreen;
};

}  // namespace korvanta
