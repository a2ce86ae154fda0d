#pragma once

#include <string_view>

namespace korvanta {

// The guided sequences a new player meets; the names build their preference keys and
// overlay paths.
enum class TutorialType {
    NONE = 0,
    BIG_GUN_FIRE = 1,
    MERGE_GUN = 2,
    UPGRADE_BIG_GUN = 3,
    UPGRADE_GUN = 4,
};

constexpr std::string_view TutorialTypeName(TutorialType tp) {
    switch (tp) {
        case TutorialType::BIG_GUN_FIRE: return "BIG_GUN_FIRE";
        case TutorialType::MERGE_GUN: return "MERGE_GUN";
        case TutorialType::UPGRADE_BIG_GUN: return "UPGRADE_BIG_GUN";
        case TutorialType::UPGRADE_GUN: return "UPGRADE_GUN";
        case TutorialType::NONE: break;
    }
    return "NONE";
}

}  // namespace korvanta
