#pragma once

namespace korvanta {

// Every screen of the game. The numbers are fixed: 7 belongs to no screen.
enum class UIID : int {
    PANEL_INGAME = 0,
    POPUP_UPGRADE_BIG_GUN = 1,
    POPUP_UPGRADE_CARD = 2,
    POPUP_DOUBLE_SPEED = 3,
    POPUP_DOUBLE_GOLD = 4,
    POPUP_OPEN_BOX = 5,
    POPUP_UPGRADE_SKILL = 6,
    POPUP_GUN_CARD = 8,
    POPUP_BOX = 9,
    POPUP_UP_GUN = 10,
    POPUP_OFFLINE_INCOME = 11,
    POPUP_REDUCE_BOSS = 12,
    POPUP_MAP_CARD = 13,
    POPUP_UNLOCKED_SLOT = 14,
    POPUP_TUTORIAL_MERGE = 15,
    POPUP_BONUS = 16,
    POPUP_RATE = 17,
    POPUP_LEVELUP = 18,
    POPUP_LOSING_BONUS = 19,
    POPUP_AUTO_TAP = 20,
    POPUP_NO_ADS = 21,
    POPUP_SAVE_ERROR = 22,
    POPUP_SAVE_LOST = 23,
};

}  // namespace korvanta
