/*
 * Decides when rewarded videos and interstitials may be offered and passes the requests on to
 * AdsManager, if there is one. Init or Setup starts the cooldown, OnFrame counts it down once the
 * installed check reports a started game, and the offer rules combine it with the profile's
 * current level and the ignore count. Lost-wave offers come from a queue that is refilled from the
 * configured rotation.
 */
#include "ads/reward_ads_manager.h"

#include <utility>

#include "ads/ads_manager.h"
#include "foundation/screen_requests.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/process_state.h"
#include "profile/profile_manager.h"

namespace korvanta {

RewardAdsManager* RewardAdsManager::s_Instance = nullptr;

namespace {

// A function-local static is built on first use, so the check exists whatever the order of static
// initialisation.
std::function<bool()>& GameStartedCheck() {
    static std::function<bool()> check;
    return check;
}

// The constant exists for its initialiser, which registers the reset before main starts.
const bool kResetRegistered = (RegisterProcessReset([] { RewardAdsManager::ResetForTests(); }), true);

}  // namespace

void RewardAdsManager::ResetForTests() {
    s_Instance = nullptr;
    GameStartedCheck() = nullptr;
}

void RewardAdsManager::SetGameStartedCheck(std::function<bool()> isStartGame) {
    GameStartedCheck() = std::move(isStartGame);
}

RewardAdsManager& RewardAdsManager::Instance() {
    if (s_Instance == nullptr) {
        if (RewardAdsManager* found = GameObject::FindObjectOfType<RewardAdsManager>(true)) {
            s_Instance = found;
        } else {
            // The new component sets s_Instance in OnCreated, and the dereference below relies on
            // that having run by the time AddComponent returns.
            GameObject::Create("RewardAdsManager")->AddComponent<RewardAdsManager>();
        }
    }
    return *s_Instance;
}

void RewardAdsManager::OnCreated() {
    s_Instance = this;
    GameObject::DontDestroyOnLoad(&gameObject());
}

RewardAdsManager::~RewardAdsManager() {
    // A manager that is no longer the current one must not clear the pointer to its successor.
    if (s_Instance == this) s_Instance = nullptr;
}

void RewardAdsManager::Init() {
    if (m_LoseRewardConfig.empty()) {
        m_LoseRewardConfig = {WatchVideoRewardType::X2_SPEED, WatchVideoRewardType::AUTO_TAP,
                              WatchVideoRewardType::X2_GOLD, WatchVideoRewardType::GOLD, WatchVideoRewardType::NONE};
    }
    m_IgnoreRewardTime = 0;
    m_CurrentCooldownTime = m_RewardCooldownTime;
    RefillQueue();
}

void RewardAdsManager::Setup(double rewardCooldownTime) {
    m_RewardCooldownTime = rewardCooldownTime;
    m_CurrentCooldownTime = rewardCooldownTime;
    m_IgnoreRewardTime = 0;
}

void RewardAdsManager::RefillQueue() {
    m_LoseRewardQueue.assign(m_LoseRewardConfig.begin(), m_LoseRewardConfig.end());
}

int RewardAdsManager::CurrentWave() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return profile == nullptr ? 0 : profile->GetCurrentLevel();
}

bool RewardAdsManager::IsGoodToShowReward() const {
    return m_CurrentCooldownTime <= 0 && CurrentWave() >= m_StartRewardLevel;
}

bool RewardAdsManager::IsGoodToShowInterstitial() const {
    // Needs at least two ignored offers since the count was last reset: a count of 1 is not
    // enough.
    return CurrentWave() >= m_StartInterstitalLevel && m_IgnoreRewardTime > 1;
}

void RewardAdsManager::ShowRewardAds(std::function<void()> successCallback) {
    AdsManager* ads = AdsManager::Instance();
    if (ads != nullptr && ads->IsRewardVideoLoaded()) {
        ads->ShowRewardVideo(std::move(successCallback), nullptr);
    } else {
        ScreenRequests::Send(ScreenRequest{"POPUP_NO_ADS", NoValues{}, false});
    }
    // The count restarts even when just the no-video notice was sent.
    m_IgnoreRewardTime = 0;
}

bool RewardAdsManager::IsRewardAdsLoaded() const {
    const AdsManager* ads = AdsManager::Instance();
    return ads != nullptr && ads->IsReadyToShowRewardVideo();
}

void RewardAdsManager::ShowInterstitial() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(nullptr, true);
}

bool RewardAdsManager::IsInterstitialLoaded() const {
    const AdsManager* ads = AdsManager::Instance();
    return ads != nullptr && ads->IsReadyToShowInterstitial();
}

// Takes offers from the front of the queue until one is not a running boost. With the default
// rotation freshly filled and all three boosts running, the first call drops X2_SPEED, AUTO_TAP
// and X2_GOLD and returns GOLD; the next returns NONE and leaves a full queue.
WatchVideoRewardType RewardAdsManager::GetLoseRewardType() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // GOLD and NONE are never skipped, so one pass over the rotation ends it.
    for (std::size_t tries = 0; tries <= m_LoseRewardConfig.size(); ++tries) {
        if (m_LoseRewardQueue.empty()) RefillQueue();
        // Still empty after a refill means the configured rotation is empty, so the result is
        // NONE.
        if (m_LoseRewardQueue.empty()) break;
        const WatchVideoRewardType type = m_LoseRewardQueue.front();
        m_LoseRewardQueue.pop_front();
        if (m_LoseRewardQueue.empty()) RefillQueue();
        // Without a profile no boost counts as running, and the front entry is returned as it is.
        const bool running = profile != nullptr &&
                             ((type == WatchVideoRewardType::X2_SPEED && profile->IsInX2AttackSpeed()) ||
                              (type == WatchVideoRewardType::AUTO_TAP && profile->IsInAutoTapTime()) ||
                              (type == WatchVideoRewardType::X2_GOLD && profile->IsInX2GoldEarnTime()));
        if (!running) return type;
    }
    return WatchVideoRewardType::NONE;
}

void RewardAdsManager::OnFrame() {
    const auto& isStartGame = GameStartedCheck();
    if (!isStartGame || !isStartGame()) return;
    if (m_CurrentCooldownTime <= 0) return;
    m_CurrentCooldownTime -= FrameClock::Instance().DeltaTime();
    // The early return above stops later frames at zero or below, so the event fires just on the
    // frame that crosses it: 0.01 left minus a 0.02 frame gives -0.01 and one event.
    if (m_CurrentCooldownTime <= 0) EventManager::TriggerEvent(GameEvent::kCheckBonus);
}

}  // namespace korvanta
