#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "ads/watch_video_reward_type.h"
#include "platform/component.h"

namespace korvanta {

// The game's rules for rewarded videos: when the free bonus offer may appear (a cooldown
// and a first wave), which boost is offered after a lost wave (a fixed rotation skipping
// boosts that run), how many bonus offers were taken without a video, and the one door
// through which every screen asks for a rewarded video.
class RewardAdsManager : public Behaviour {
public:
    // Public settings; these are their defaults.
    double m_RewardCooldownTime = 70;
    int m_StartRewardLevel = 6;
    int m_StartInterstitalLevel = 6;
    std::vector<WatchVideoRewardType> m_LoseRewardConfig;

    std::deque<WatchVideoRewardType> m_LoseRewardQueue;
    double m_CurrentCooldownTime = 20;
    int m_IgnoreRewardTime = 0;

    // The manager, found or created (on an object of its own that survives scene loads) on first use.
    static RewardAdsManager& Instance();

    // Fills the rotation (unless a deployment set one), resets the ignore count and starts
    // the cooldown.
    void Init();
    void Setup(double rewardCooldownTime);
    void RefreshCooldown() { m_CurrentCooldownTime = m_RewardCooldownTime; }
    void IgnoreReward() { ++m_IgnoreRewardTime; }
    void ResetIgnoreRewardTime() { m_IgnoreRewardTime = 0; }
    int GetIgnoreRewardTime() const { return m_IgnoreRewardTime; }

    bool IsGoodToShowReward() const;
    bool IsGoodToShowInterstitial() const;
    // Shows a rewarded video when one is loaded (successCallback runs once the reward is
    // earned), else the no-video notice. Either way the ignore count starts again.
    void ShowRewardAds(std::function<void()> successCallback);
    bool IsRewardAdsLoaded() const;
    void ShowInterstitial();
    bool IsInterstitialLoaded() const;
    // The next offer of the rotation after a lost wave, skipping boosts that run.
    WatchVideoRewardType GetLoseRewardType();

    // What tells the cooldown that the game has started (the game controller installs it);
    // until then, and without it, the cooldown does not count.
    static void SetGameStartedCheck(std::function<bool()> isStartGame);

    void OnCreated() override;
    // The bonus-offer cooldown; "CheckBonus" once when it runs out.
    void OnFrame() override;
    ~RewardAdsManager() override;

    static void ResetForTests();

private:
    void RefillQueue();
    static int CurrentWave();

    static RewardAdsManager* s_Instance;
};

}  // namespace korvanta
