#pragma once

#include <functional>

#include "ads/watch_video_reward_type.h"

namespace korvanta {

class PlayerProfile;

// What the boost and reward popups share around a rewarded video: the player's play-day
// count for analytics, and the video itself.
class BoostVideo {
public:
    // The profile's play-day count, 1 without a profile.
    static int PlayDays();
    static void LogAsk(WatchVideoRewardType type);
    static void LogWatched(WatchVideoRewardType type);
    // Asks for a video; onSuccess runs only after a completed one.
    static void Show(std::function<void()> onSuccess);
    static PlayerProfile* Profile();
};

}  // namespace korvanta
