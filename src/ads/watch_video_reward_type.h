#pragma once

#include <string_view>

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

// The value's own name ("X2_GOLD"), as the analytics events carry it.
constexpr std::string_view WatchVideoRewardTypeName(WatchVideoRewardType type) {
    switch (type) {
        case WatchVideoRewardType::NONE: return "NONE";
        case WatchVideoRewardType::X2_SPEED: return "X2_SPEED";
        case WatchVideoRewardType::X2_GOLD: return "X2_GOLD";
        case WatchVideoRewardType::GOLD: return "GOLD";
        case WatchVideoRewardType::AUTO_TAP: return "AUTO_TAP";
        case WatchVideoRewardType::X3_OFFLINE: return "X3_OFFLINE";
        case WatchVideoRewardType::LOSING_BONUS: return "LOSING_BONUS";
    }
    return "";
}

}  // namespace korvanta
