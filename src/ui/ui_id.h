#pragma once

namespace korvanta {

// Every screen of the game, one line each: its name (as templates and screen requests write
// it), its fixed number (7 belongs to no screen) and the template under "UI/" its popup is
// made from ("" for a screen made another way: the panel stands in the main scene, the rate
// popup is built by its caller). The id, the name table and the screen manager's templates
// all come from this list.
#define KORVANTA_SCREENS(SCREEN)                                   \
    SCREEN(PANEL_INGAME, 0, "")                                    \
    SCREEN(POPUP_UPGRADE_BIG_GUN, 1, "PopupUpgradeBigGun")         \
    SCREEN(POPUP_UPGRADE_CARD, 2, "")                              \
    SCREEN(POPUP_DOUBLE_SPEED, 3, "PopupX2GunSpeed")               \
    SCREEN(POPUP_DOUBLE_GOLD, 4, "PopupX2Gold")                    \
    SCREEN(POPUP_OPEN_BOX, 5, "PopupOpenBox")                      \
    SCREEN(POPUP_UPGRADE_SKILL, 6, "PopupUpgradeSkill")            \
    SCREEN(POPUP_GUN_CARD, 8, "PopupGunCard")                      \
    SCREEN(POPUP_BOX, 9, "PopupBox")                               \
    SCREEN(POPUP_UP_GUN, 10, "PopupUpGun")                         \
    SCREEN(POPUP_OFFLINE_INCOME, 11, "PopupOfflineIncome")         \
    SCREEN(POPUP_REDUCE_BOSS, 12, "PopupReduceBoss")               \
    SCREEN(POPUP_MAP_CARD, 13, "PopupMapCard")                     \
    SCREEN(POPUP_UNLOCKED_SLOT, 14, "PopupUnlockSlot")             \
    SCREEN(POPUP_TUTORIAL_MERGE, 15, "PopupTutorialMerge")         \
    SCREEN(POPUP_BONUS, 16, "PopupBonus")                          \
    SCREEN(POPUP_RATE, 17, "")                                     \
    SCREEN(POPUP_LEVELUP, 18, "PopupLevelUp")                      \
    SCREEN(POPUP_LOSING_BONUS, 19, "PopupLosingBonus")             \
    SCREEN(POPUP_AUTO_TAP, 20, "PopupAutoTap")                     \
    SCREEN(POPUP_NO_ADS, 21, "PopupNoAds")                         \
    SCREEN(POPUP_SAVE_ERROR, 22, "PopupSaveError")                 \
    SCREEN(POPUP_SAVE_LOST, 23, "PopupSaveLost")

enum class UIID : int {
#define KORVANTA_SCREEN_ID(name, number, templateName) name = number,
    KORVANTA_SCREENS(KORVANTA_SCREEN_ID)
#undef KORVANTA_SCREEN_ID
};

}  // namespace korvanta
