#pragma once

namespace korvanta {

// What a rewarded video grants; also the reward kind the video analytics events name.
enum class WatchVideoRewardType {
    NONE = 0,
    X2_SPEED = 1,
    X2_GOLD = 2,
    GOLD = 3,
    AUTO_TAP = 4,
    X3_OFFLINE = 5,
    LOSING_BONUS = 6,
};

}  // namespace korvanta
