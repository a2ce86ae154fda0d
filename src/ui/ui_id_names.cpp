#include "ui/ui_id_names.h"

namespace korvanta {

const std::vector<std::pair<const char*, UIID>>& UIIDNames() {
    static const std::vector<std::pair<const char*, UIID>> names{
        {"PANEL_INGAME", UIID::PANEL_INGAME},
        {"POPUP_UPGRADE_BIG_GUN", UIID::POPUP_UPGRADE_BIG_GUN},
        {"POPUP_UPGRADE_CARD", UIID::POPUP_UPGRADE_CARD},
        {"POPUP_DOUBLE_SPEED", UIID::POPUP_DOUBLE_SPEED},
        {"POPUP_DOUBLE_GOLD", UIID::POPUP_DOUBLE_GOLD},
        {"POPUP_OPEN_BOX", UIID::POPUP_OPEN_BOX},
        {"POPUP_UPGRADE_SKILL", UIID::POPUP_UPGRADE_SKILL},
        {"POPUP_GUN_CARD", UIID::POPUP_GUN_CARD},
        {"POPUP_BOX", UIID::POPUP_BOX},
        {"POPUP_UP_GUN", UIID::POPUP_UP_GUN},
        {"POPUP_OFFLINE_INCOME", UIID::POPUP_OFFLINE_INCOME},
        {"POPUP_REDUCE_BOSS", UIID::POPUP_REDUCE_BOSS},
        {"POPUP_MAP_CARD", UIID::POPUP_MAP_CARD},
        {"POPUP_UNLOCKED_SLOT", UIID::POPUP_UNLOCKED_SLOT},
        {"POPUP_TUTORIAL_MERGE", UIID::POPUP_TUTORIAL_MERGE},
        {"POPUP_BONUS", UIID::POPUP_BONUS},
        {"POPUP_RATE", UIID::POPUP_RATE},
        {"POPUP_LEVELUP", UIID::POPUP_LEVELUP},
        {"POPUP_LOSING_BONUS", UIID::POPUP_LOSING_BONUS},
        {"POPUP_AUTO_TAP", UIID::POPUP_AUTO_TAP},
        {"POPUP_NO_ADS", UIID::POPUP_NO_ADS},
        {"POPUP_SAVE_ERROR", UIID::POPUP_SAVE_ERROR},
        {"POPUP_SAVE_LOST", UIID::POPUP_SAVE_LOST},
    };
    return names;
}

std::optional<UIID> UIIDFromName(std::string_view name) {
    for (const auto& [text, id] : UIIDNames()) {
        if (name == text) return id;
    }
    return std::nullopt;
}

}  // namespace korvanta
