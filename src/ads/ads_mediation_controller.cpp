/*
 * Holds the callback storage that derived controllers build on: the Init and Show calls move
 * functions into member slots, and Stored and Take hand them out by member pointer. The mutex is
 * held just for the move or copy, so a caller runs the returned callback with the lock already
 * released.
 */
#include "ads/ads_mediation_controller.h"

namespace korvanta {

void AdsMediationController::InitInterstitialAd(Callback adClosedCallback, Callback adLoadFailedCallback,
                                                Callback adLoadSuccessCallback) {
    std::lock_guard lock(m_Mutex);
    m_InterstitialAdCloseCallback = std::move(adClosedCallback);
    m_InterstitialAdLoadFailCallback = std::move(adLoadFailedCallback);
    m_InterstitialAdLoadSuccessCallback = std::move(adLoadSuccessCallback);
}

void AdsMediationController::InitRewardVideoAd(Callback videoClosed, Callback videoLoadFailed) {
    std::lock_guard lock(m_Mutex);
    m_CloseRewardVideoCallback = std::move(videoClosed);
    m_LoadRewardVideoFailedCallback = std::move(videoLoadFailed);
}

// Replaces the pair of an earlier show, even if it was not taken yet.
void AdsMediationController::ShowRewardVideoAd(Callback successCallback, Callback failedCallback) {
    std::lock_guard lock(m_Mutex);
    m_WatchVideoSuccessCallback = std::move(successCallback);
    m_WatchVideoFailCallback = std::move(failedCallback);
}

AdsMediationController::Callback AdsMediationController::Stored(const Callback AdsMediationController::*slot) const {
    std::lock_guard lock(m_Mutex);
    return this->*slot;
}

AdsMediationController::Callback AdsMediationController::Take(Callback AdsMediationController::*slot) {
    std::lock_guard lock(m_Mutex);
    Callback taken = std::move(this->*slot);
    // A moved-from std::function has an unspecified value, so the slot is emptied explicitly.
    this->*slot = nullptr;
    return taken;
}

}  // namespace korvanta
