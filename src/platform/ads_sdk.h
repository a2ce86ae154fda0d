#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ad_request.h"
#include "platform/ads_sdk_core.h"
#include "platform/banner_view.h"
#include "platform/interstitial_ad.h"
#include "platform/rewarded_video_ad.h"

namespace korvanta {

// The simulated ads SDK: interstitials, the one shared rewarded video and banners, filling
// by the configured fill rate after the configured load delay. Every event is raised on the
// SDK's own worker thread, as a real SDK does, so handlers must hand their work to the main
// loop. Creating objects and calling them is safe from any thread.
class AdsSdk {
public:
    explicit AdsSdk(const AdsSdkConfig& config);

    // The game's SDK, configured from Settings::Shared(); on the game clock in a headless run.
    static AdsSdk& Shared();
    // The frame loop of a headless run, every frame: Shared()'s clock moves to the game time
    // and what falls due raises its events. Nothing when there is no Shared() yet.
    static void AdvanceSharedClock(double gameSeconds);
    void AdvanceClock(double gameSeconds) { m_Core->AdvanceTo(gameSeconds); }

    // Reports completion with the status "Ready" on the worker thread.
    void Initialize(std::function<void(const std::string& status)> onComplete);
    bool IsInitialized() const;

    std::shared_ptr<InterstitialAd> CreateInterstitial(std::string adUnitId);
    RewardedVideoAd& SharedRewardedVideo() { return *m_RewardedVideo; }
    // The standard banner size, at the top of the screen.
    std::shared_ptr<BannerView> CreateBanner(std::string adUnitId);

    // The latest loads asked for (at most 200), oldest first.
    std::vector<AdRequestRecord> RecentRequests() const { return m_Core->Requests(); }

    // Drops Shared(): its worker stops and its pending events are dropped.
    static void ResetForTests();

private:
    const std::shared_ptr<AdsSdkCore> m_Core;
    const std::shared_ptr<RewardedVideoAd> m_RewardedVideo;
    std::shared_ptr<std::atomic<bool>> m_Initialized;
};

}  // namespace korvanta
