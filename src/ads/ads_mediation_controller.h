#pragma once

#include <functional>
#include <mutex>

namespace korvanta {

// The operations every advertising layer offers the ads manager. The base stores the
// callbacks it is given and loads nothing.
//
// The stored callbacks are read by SDK handlers on the SDK's thread and written by the game
// on the main loop, so they are kept under m_Mutex; derived controllers reach them only
// through the guarded helpers.
class AdsMediationController {
public:
    using Callback = std::function<void()>;

    virtual ~AdsMediationController() = default;

    bool IsActive = false;
    bool IsInited = false;

    virtual void Init() { IsInited = true; }
    virtual void InitBannerAds() {}
    virtual void RequestBannerAds() {}
    virtual void ShowBannerAds() {}
    virtual void HideBannerAds() {}
    virtual void InitInterstitialAd(Callback adClosedCallback, Callback adLoadFailedCallback,
                                    Callback adLoadSuccessCallback);
    virtual void ShowInterstitialAd() {}
    virtual void RequestInterstitialAd() {}
    virtual bool IsInterstitialLoaded() const { return false; }
    virtual void InitRewardVideoAd(Callback videoClosed, Callback videoLoadFailed);
    virtual void RequestRewardVideoAd() {}
    virtual void ShowRewardVideoAd(Callback successCallback, Callback failedCallback);
    virtual bool IsRewardVideoLoaded() const { return false; }

protected:
    // A copy of one stored callback, taken under the lock.
    Callback Stored(const Callback AdsMediationController::*slot) const;
    // Takes one stored callback out, leaving none, so it can be handed on only once.
    Callback Take(Callback AdsMediationController::*slot);

    Callback m_InterstitialAdCloseCallback;
    Callback m_InterstitialAdLoadFailCallback;
    Callback m_InterstitialAdLoadSuccessCallback;
    Callback m_WatchVideoSuccessCallback;
    Callback m_WatchVideoFailCallback;
    Callback m_CloseRewardVideoCallback;
    Callback m_LoadRewardVideoFailedCallback;

    mutable std::mutex m_Mutex;
};

}  // namespace korvanta
