#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_mediation_controller.h"

namespace korvanta {

class AdRequest;
class AdsSdk;
class BannerView;
class InterstitialAd;
class RewardedVideoAd;

// The mediation controller over the platform's ads SDK. Ad unit ids and test-device ids come
// from the settings; only the Android unit ids are used, on every platform.
//
// The SDK raises its events on its own thread. The handlers there touch only this object's
// guarded state (the stored callbacks, the current interstitial) and the atomic watch-success
// flag, and hand every callback of the game to the main loop (EventManager::AddEventNextFrame),
// so the ads manager and the caller's actions run one frame later on the main loop. A reward
// is handed on when the SDK reports it and the stored success callback is taken out then, so
// a completed video pays exactly once and a video closed before its end pays nothing.
//
// A failed rewarded-video load is handed to the ads manager too, so it arms the loading retry.
//
// Handlers hold the controller weakly: create it with std::make_shared, and once it is gone
// the SDK's late events do nothing.
class AdSdkMediationController : public AdsMediationController,
                                 public std::enable_shared_from_this<AdSdkMediationController> {
public:
    explicit AdSdkMediationController(AdsSdk& sdk);
    ~AdSdkMediationController() override;

    std::string m_AndroidAppId;
    std::string m_AndroidInterstitialUnitId;
    std::string m_AndroidRewardedVideoUnitId;
    std::string m_AndroidBannerUnitId;
    std::string m_IosInterstitialUnitId;
    std::string m_IosRewardedVideoUnitId;

    void Init() override;
    void InitBannerAds() override;
    void RequestBannerAds() override;
    void ShowBannerAds() override;
    void HideBannerAds() override;
    void InitInterstitialAd(Callback adClosedCallback, Callback adLoadFailedCallback,
                            Callback adLoadSuccessCallback) override;
    void ShowInterstitialAd() override;
    void RequestInterstitialAd() override;
    bool IsInterstitialLoaded() const override;
    void InitRewardVideoAd(Callback videoClosed, Callback videoLoadFailed) override;
    void RequestRewardVideoAd() override;
    void ShowRewardVideoAd(Callback successCallback, Callback failedCallback) override;
    bool IsRewardVideoLoaded() const override;

    // The viewer closes the video that is showing, before its end: no reward.
    void CloseRewardVideoAd();
    // Destroys the current interstitial (the app quits).
    void DestroyInterstitialAd();
    bool IsWatchSuccess() const { return m_IsWatchSuccess.load(); }

private:
    AdRequest RequestWithTestDevices(std::size_t count) const;
    void LoadInterstitial(std::size_t testDevices);
    void LoadRewardVideo();
    std::shared_ptr<InterstitialAd> CurrentInterstitial() const;

    // SDK handlers, on the SDK's thread.
    void HandleInterstitialClosed(const std::weak_ptr<InterstitialAd>& closed);
    void HandleInterstitialFailedToLoad();
    void HandleInterstitialLoaded();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoFailedToLoad();
    void HandleRewardBasedVideoCompleted();

    AdsSdk& m_Sdk;
    const std::vector<std::string> m_TestDeviceIds;
    const std::shared_ptr<RewardedVideoAd> m_RewardBasedVideo;
    // Guarded by m_Mutex: replaced on the main loop, cleared by the closed handler.
    std::shared_ptr<InterstitialAd> m_Interstitial;
    // Guarded by m_Mutex: the shown interstitial stays alive until it closes, even when a
    // retry has replaced m_Interstitial meanwhile.
    std::shared_ptr<InterstitialAd> m_ShownInterstitial;
    // Main loop only.
    std::shared_ptr<BannerView> m_BannerView;
    std::atomic<bool> m_IsWatchSuccess{false};
};

}  // namespace korvanta
