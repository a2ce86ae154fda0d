/*
 * Ties eleven component classes to the text names under which the ComponentRegistry knows them. It
 * keeps no state and works on the registry passed in.
 */
#include "ui/boost_popup_components.h"

#include "platform/animator.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/text.h"
#include "ui/flyer.h"
#include "ui/popup_auto_tap.h"
#include "ui/popup_map_card.h"
#include "ui/popup_offline_income.h"
#include "ui/popup_rate.h"
#include "ui/popup_reduce_boss.h"
#include "ui/popup_unlocked_slot.h"
#include "ui/popup_x2_gold.h"
#include "ui/popup_x2_gun_speed.h"
#include "ui/ui_level_card.h"
#include "ui/ui_watch_video_streak.h"

namespace korvanta {

// Each name is a plain string that the compiler does not check against the class, so renaming a
// class leaves its entry as it was. A new component of this group needs its header above and a
// line here.
void RegisterBoostPopupComponents(ComponentRegistry& registry) {
    registry.Register<PopupX2Gold>("PopupX2Gold");
    registry.Register<PopupX2GunSpeed>("PopupX2GunSpeed");
    registry.Register<UIWatchVideoStreak>("UIWatchVideoStreak");
    registry.Register<PopupAutoTap>("PopupAutoTap");
    registry.Register<PopupOfflineIncome>("PopupOfflineIncome");
    registry.Register<PopupReduceBoss>("PopupReduceBoss");
    registry.Register<UILevelCard>("UILevelCard");
    registry.Register<PopupMapCard>("PopupMapCard");
    registry.Register<PopupUnlockedSlot>("PopupUnlockedSlot");
    registry.Register<PopupRate>("PopupRate");
    registry.Register<Flyer>("Flyer");
}

}  // namespace korvanta
