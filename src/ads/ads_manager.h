#pragma once

#include <functional>

#include "platform/component.h"

namespace korvanta {

// Keeps an interstitial and a rewarded video loaded and shows them on request. Only its
// outward face for now: no advert is ever loaded, so every question answers "not ready"
// and a show does nothing.
class AdsManager : public Behaviour {
public:
    // The manager of the running game, nullptr when there is none.
    static AdsManager* Instance() { return s_Instance; }

    // Shows the loaded rewarded video; success runs once the viewer earned the reward.
    // Nothing happens when no video is loaded.
    void ShowRewardVideo(std::function<void()> successCallback, std::function<void()> failedCallback);
    bool IsRewardVideoLoaded() const { return false; }
    bool IsReadyToShowRewardVideo() const { return IsRewardVideoLoaded(); }
    // Shows the loaded interstitial; callback runs when it closes. isIngame has no effect.
    void ShowInterstitial(std::function<void()> callback, bool isIngame);
    bool IsInterstitialAdLoaded() const { return false; }
    bool IsReadyToShowInterstitial() const { return IsInterstitialAdLoaded(); }

    void OnCreated() override;
    ~AdsManager() override;

    static void ResetForTests() { s_Instance = nullptr; }

private:
    static AdsManager* s_Instance;

    std::function<void()> m_InterstitialAdsClosedCallback;
};

}  // namespace korvanta
