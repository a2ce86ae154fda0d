#include "ui/ui_components.h"

#include <nlohmann/json.hpp>

#include "platform/animator.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/image.h"
#include "platform/json_depth.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/text.h"
#include "ui/boost_popup_components.h"
#include "ui/gui_manager.h"
#include "ui/panel_ingame.h"
#include "ui/popup_components.h"
#include "ui/popup_no_ads.h"
#include "ui/ui_boss_health.h"
#include "ui/ui_canvas.h"
#include "ui/ui_canvas_members.h"
#include "ui/ui_earning_gold_fx.h"
#include "ui/ui_gem.h"
#include "ui/ui_gold.h"
#include "ui/ui_level.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_progress_bar.h"
#include "ui/ui_sound_toggle.h"
#include "ui/ui_tap_hint.h"
#include "ui/ui_text.h"
#include "ui/ui_time_box.h"
#include "ui/ui_x2_gold_time.h"
#include "ui/ui_x2_gun_speed_time.h"

namespace korvanta {

namespace {

// "m_EnemySprites": [{"id": 1, "sprite": "enemies/enemy_1"}, ...]
bool ReadEnemySprites(UILevel& level, const FieldValue& value) {
    if (!JsonDepth::IsWithinLimit(value.text)) return false;
    const nlohmann::json rows = nlohmann::json::parse(value.text, nullptr, false);
    if (!rows.is_array()) return false;
    level.m_EnemySprites.clear();
    for (const nlohmann::json& row : rows) {
        if (!row.is_object() || !row.contains("id") || !row["id"].is_number_integer() || !row.contains("sprite") ||
            !row["sprite"].is_string()) {
            return false;
        }
        level.m_EnemySprites.push_back({row["id"].get<int>(), row["sprite"].get<std::string>()});
    }
    return true;
}

void RegisterPanel(ComponentRegistry& registry) {
    RegisterUICanvasMembers(registry.Register<PanelIngame>("PanelIngame"))
        .Field("m_GoldPos", &PanelIngame::m_GoldPos)
        .Field("m_GemPos", &PanelIngame::m_GemPos)
        .Field("m_PanelEditor", &PanelIngame::m_PanelEditor)
        .Field("m_PanelBottom", &PanelIngame::m_PanelBottom)
        .Field("m_PanelBuyAndRecycle", &PanelIngame::m_PanelBuyAndRecycle)
        .Field("m_PanelLockFire", &PanelIngame::m_PanelLockFire)
        .Field("m_PanelDoubleGold", &PanelIngame::m_PanelDoubleGold)
        .Field("m_PanelHideBottonBar", &PanelIngame::m_PanelHideBottonBar)
        .Field("m_RewardBonus", &PanelIngame::m_RewardBonus)
        .Field("m_UIBottomBarAnimator", &PanelIngame::m_UIBottomBarAnimator)
        .Field("m_UILeftBarAnimator", &PanelIngame::m_UILeftBarAnimator)
        .Field("m_ButtonBuyMore", &PanelIngame::m_ButtonBuyMore)
        .Field("m_ButtonFightBoss", &PanelIngame::m_ButtonFightBoss)
        .Field("m_ButtonGunCard", &PanelIngame::m_ButtonGunCard)
        .Field("m_ButtonX2Gold", &PanelIngame::m_ButtonX2Gold)
        .Field("m_ButtonX2GunSpeed", &PanelIngame::m_ButtonX2GunSpeed)
        .Field("m_ButtonBox", &PanelIngame::m_ButtonBox)
        .Field("m_ButtonUIChangeState", &PanelIngame::m_ButtonUIChangeState)
        .Field("m_ButtonAutoTap", &PanelIngame::m_ButtonAutoTap)
        .Field("m_ImageChangeUIState", &PanelIngame::m_ImageChangeUIState)
        .Field("m_ImageButtons", &PanelIngame::m_ImageButtons)
        .Field("m_TextSpawnLevel", &PanelIngame::m_TextSpawnLevel)
        .Field("m_ImageSpawnLevel", &PanelIngame::m_ImageSpawnLevel)
        .Field("m_TextSpawnCost", &PanelIngame::m_TextSpawnCost)
        .Field("m_TextStartWave", &PanelIngame::m_TextStartWave)
        .Field("m_TextBossWarning", &PanelIngame::m_TextBossWarning)
        .Field("m_TextAutoTappingRemainingTime", &PanelIngame::m_TextAutoTappingRemainingTime)
        .Field("m_Recycle", &PanelIngame::m_Recycle)
        .Field("m_RewardEffect", &PanelIngame::m_RewardEffect)
        .Field("m_RewardPiece", &PanelIngame::m_RewardPiece)
        .Field("m_UILevels", &PanelIngame::m_UILevels)
        .Field("m_UICurrentLevel", &PanelIngame::m_UICurrentLevel)
        .Field("m_UIStateSprites", &PanelIngame::m_UIStateSprites)
        .Method("OnChangeUIState", &PanelIngame::OnChangeUIState)
        .Method("OnShowBonusGoldPopup", &PanelIngame::OnShowBonusGoldPopup)
        .Method("OnSpawnNewGunPackage", &PanelIngame::OnSpawnNewGunPackage)
        .Method("OnOpenX2GoldEarn", &PanelIngame::OnOpenX2GoldEarn)
        .Method("OnOpenX2GunSpeed", &PanelIngame::OnOpenX2GunSpeed);
}

void RegisterWidgets(ComponentRegistry& registry) {
    registry.Register<UIGold>("UIGold").Field("m_TextGold", &UIGold::m_TextGold);
    registry.Register<UIEarningGoldFx>("UIEarningGoldFx")
        .Field("m_TextGold", &UIEarningGoldFx::m_TextGold)
        .Method("OnEffectDone", &UIEarningGoldFx::OnEffectDone);
    registry.Register<UITapHint>("UITapHint")
        .Field("m_Hint", &UITapHint::m_Hint)
        .Field("m_QuietSeconds", &UITapHint::m_QuietSeconds);
    registry.Register<UIBossHealth>("UIBossHealth")
        .Field("m_Bar", &UIBossHealth::m_Bar)
        .Field("m_ImageFill", &UIBossHealth::m_ImageFill)
        .Field("m_TextName", &UIBossHealth::m_TextName)
        .Field("m_TextHp", &UIBossHealth::m_TextHp);
    registry.Register<UIGem>("UIGem").Field("m_TextAmount", &UIGem::m_TextAmount);
    registry.Register<UILevel>("UILevel")
        .Field("m_TextLevel", &UILevel::m_TextLevel)
        .Field("m_NormalPack", &UILevel::m_NormalPack)
        .Field("m_BossPack", &UILevel::m_BossPack)
        .Field("m_ImageEnemyType", &UILevel::m_ImageEnemyType)
        .Field("m_EnemyBorderSprites", &UILevel::m_EnemyBorderSprites)
        .Custom("m_EnemySprites", FieldKind::JSON, &ReadEnemySprites)
        .Field("m_ImageLock", &UILevel::m_ImageLock);
    registry.Register<UITimeBox>("UITimeBox")
        .Field("m_TextRemainingTimeBox", &UITimeBox::m_TextRemainingTimeBox)
        .Field("m_PanelAdsBox", &UITimeBox::m_PanelAdsBox)
        .Field("m_PanelFreeBox", &UITimeBox::m_PanelFreeBox);
    registry.Register<UIx2GoldTime>("UIx2GoldTime")
        .Field("m_PanelTime", &UIx2GoldTime::m_PanelTime)
        .Field("m_Textx2RemainTime", &UIx2GoldTime::m_Textx2RemainTime);
    registry.Register<UIx2GunSpeedTime>("UIx2GunSpeedTime")
        .Field("m_PanelTime", &UIx2GunSpeedTime::m_PanelTime)
        .Field("m_Textx2RemainTime", &UIx2GunSpeedTime::m_Textx2RemainTime);
    registry.Register<UIPanelMenu>("UIPanelMenu")
        .Field("m_PanelBlack", &UIPanelMenu::m_PanelBlack)
        .Field("m_Animator", &UIPanelMenu::m_Animator)
        .Method("OnClickButtonMenu", &UIPanelMenu::OnClickButtonMenu);
    registry.Register<UISoundToggle>("UISoundToggle")
        .Field("m_Icon", &UISoundToggle::m_Icon)
        .Field("m_SpriteOn", &UISoundToggle::m_SpriteOn)
        .Field("m_SpriteOff", &UISoundToggle::m_SpriteOff)
        .Method("OnClickToggle", &UISoundToggle::OnClickToggle);
    registry.Register<UIText>("UIText").Field("m_Text", &UIText::m_Text);
    registry.Register<UIProgressBar>("UIProgressBar")
        .Field("m_FullProgressBar", &UIProgressBar::m_FullProgressBar)
        .Field("m_ProgressBar", &UIProgressBar::m_ProgressBar)
        .Field("m_TextProgress", &UIProgressBar::m_TextProgress)
        .Field("m_CurrentProgress", &UIProgressBar::m_CurrentProgress);
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<GUIManager>("GUIManager")
        .Field("m_PopupLoading", &GUIManager::m_PopupLoading)
        .Field("m_PanelTemplate", &GUIManager::m_PanelTemplate);
    RegisterUICanvasMembers(registry.Register<UICanvas>("UICanvas"));
    RegisterUICanvasMembers(registry.Register<PopupNoAds>("PopupNoAds"));
    RegisterUICanvasMembers(registry.Register<PopupSaveError>("PopupSaveError"));
    RegisterPanel(registry);
    RegisterWidgets(registry);
    RegisterPopupComponents(registry);
    RegisterBoostPopupComponents(registry);
}

}  // namespace korvanta
