/*
 * Fills the component registry with UI types, each under a string name, so that code holding only
 * the name can refer to the type. RegisterUiComponents is the single entry point: it registers the
 * manager, the base canvas and three popups itself, then passes the same registry to two local
 * helpers and to two functions that add further popups. Nothing is stored here, and whatever is
 * registered lives in the registry the caller passes in.
 */
#include "ui/ui_components.h"

#include "platform/animator.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/text.h"
#include "ui/boost_popup_components.h"
#include "ui/gui_manager.h"
#include "ui/panel_ingame.h"
#include "ui/popup_components.h"
#include "ui/popup_no_ads.h"
#include "ui/popup_save_lost.h"
#include "ui/ui_boss_health.h"
#include "ui/ui_canvas.h"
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

void RegisterPanel(ComponentRegistry& registry) {
    registry.Register<PanelIngame>("PanelIngame");
}

// The names are separate literals, so renaming a class does not change the name it is registered
// under; templates that use the name keep matching only while the literal stays the same.
void RegisterWidgets(ComponentRegistry& registry) {
    registry.Register<UIGold>("UIGold");
    registry.Register<UIEarningGoldFx>("UIEarningGoldFx");
    registry.Register<UITapHint>("UITapHint");
    registry.Register<UIBossHealth>("UIBossHealth");
    registry.Register<UIGem>("UIGem");
    registry.Register<UILevel>("UILevel");
    registry.Register<UITimeBox>("UITimeBox");
    registry.Register<UIx2GoldTime>("UIx2GoldTime");
    registry.Register<UIx2GunSpeedTime>("UIx2GunSpeedTime");
    registry.Register<UIPanelMenu>("UIPanelMenu");
    registry.Register<UISoundToggle>("UISoundToggle");
    registry.Register<UIText>("UIText");
    registry.Register<UIProgressBar>("UIProgressBar");
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<GUIManager>("GUIManager");
    registry.Register<UICanvas>("UICanvas");
    registry.Register<PopupNoAds>("PopupNoAds");
    registry.Register<PopupSaveError>("PopupSaveError");
    registry.Register<PopupSaveLost>("PopupSaveLost");
    RegisterPanel(registry);
    RegisterWidgets(registry);
    RegisterPopupComponents(registry);
    RegisterBoostPopupComponents(registry);
}

}  // namespace korvanta
