#include "ads/ads_manager.h"

#include <utility>

#include "platform/game_object.h"
#include "platform/process_state.h"

namespace korvanta {

AdsManager* AdsManager::s_Instance = nullptr;

namespace {
const bool kResetRegistered = (RegisterProcessReset([] { AdsManager::ResetForTests(); }), true);
}  // namespace

void AdsManager::OnCreated() {
    s_Instance = this;
    GameObject::DontDestroyOnLoad(&gameObject());
}

AdsManager::~AdsManager() {
    if (s_Instance == this) s_Instance = nullptr;
}

void AdsManager::ShowRewardVideo(std::function<void()> /*successCallback*/, std::function<void()> /*failedCallback*/) {
    // No video is ever loaded yet: nothing to show.
}

void AdsManager::ShowInterstitial(std::function<void()> callback, bool /*isIngame*/) {
    m_InterstitialAdsClosedCallback = std::move(callback);
}

}  // namespace korvanta
