/*
 * Stateless helpers that pass rewarded-video requests to the ads manager and log them with the
 * player's play-day count. Show logs nothing itself, so a caller makes the LogAsk and LogWatched
 * calls around it.
 */
#include "ui/boost_video.h"

#include "ads/reward_ads_manager.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"
#include "services/analystic_manager.h"

namespace korvanta {

PlayerProfile* BoostVideo::Profile() { return ProfileManager::MyProfile(); }

// The profile may be missing, and analytics then still gets a day number.
int BoostVideo::PlayDays() {
    const PlayerProfile* profile = Profile();
    return profile != nullptr ? profile->GetTotalPlayDate() : 1;
}

void BoostVideo::LogAsk(WatchVideoRewardType type) { AnalysticManager::Instance().LogAskWatchVideo(type, PlayDays()); }

void BoostVideo::LogWatched(WatchVideoRewardType type) {
    AnalysticManager::Instance().LogWatchVideo(type, PlayDays());
}

void BoostVideo::Show(std::function<void()> onSuccess) { RewardAdsManager::Instance().ShowRewardAds(std::move(onSuccess)); }

}  // namespace korvanta
