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
#include "ui/ui_canvas_members.h"
#include "ui/ui_level_card.h"
#include "ui/ui_watch_video_streak.h"

namespace korvanta {

namespace {

template <class T>
ComponentTypeBuilder<T> RegisterBoostOffer(ComponentTypeBuilder<T> builder) {
    return RegisterUICanvasMembers(builder)
        .Field("m_PanelWatchStreak", &PopupBoostOffer::m_PanelWatchStreak)
        .Field("m_ButtonWatch", &PopupBoostOffer::m_ButtonWatch)
        .Field("m_ButtonFree", &PopupBoostOffer::m_ButtonFree)
        .Method("OnWatch", &PopupBoostOffer::OnWatch)
        .Method("OnFree", &PopupBoostOffer::OnFree);
}

}  // namespace

void RegisterBoostPopupComponents(ComponentRegistry& registry) {
    RegisterBoostOffer(registry.Register<PopupX2Gold>("PopupX2Gold"));
    RegisterBoostOffer(registry.Register<PopupX2GunSpeed>("PopupX2GunSpeed"))
        .Field("m_ButtonNoThanks", &PopupX2GunSpeed::m_ButtonNoThanks);
    registry.Register<UIWatchVideoStreak>("UIWatchVideoStreak")
        .Field("m_PieceWatchStreaks", &UIWatchVideoStreak::m_PieceWatchStreaks)
        .Field("m_ButtonClaim", &UIWatchVideoStreak::m_ButtonClaim)
        .Method("OnClaimBox", &UIWatchVideoStreak::OnClaimBox);
    RegisterUICanvasMembers(registry.Register<PopupAutoTap>("PopupAutoTap")).Method("OnWatch", &PopupAutoTap::OnWatch);
    RegisterUICanvasMembers(registry.Register<PopupOfflineIncome>("PopupOfflineIncome"))
        .Field("m_TextBaseIncome", &PopupOfflineIncome::m_TextBaseIncome)
        .Field("m_TextDoubleIncome", &PopupOfflineIncome::m_TextDoubleIncome)
        .Method("OnWatch", &PopupOfflineIncome::OnWatch);
    RegisterUICanvasMembers(registry.Register<PopupReduceBoss>("PopupReduceBoss"))
        .Field("m_ButtonWatch", &PopupReduceBoss::m_ButtonWatch);
    registry.Register<UILevelCard>("UILevelCard").Field("m_TextLevel", &UILevelCard::m_TextLevel);
    RegisterUICanvasMembers(registry.Register<PopupMapCard>("PopupMapCard"))
        .Field("m_LevelCardAnimator", &PopupMapCard::m_LevelCardAnimator)
        .Field("m_PanelCard", &PopupMapCard::m_PanelCard)
        .Field("m_PanelLoading", &PopupMapCard::m_PanelLoading)
        .Field("m_ButtonOpenBox", &PopupMapCard::m_ButtonOpenBox)
        .Field("m_ButtonGo", &PopupMapCard::m_ButtonGo)
        .Field("m_UILevelList", &PopupMapCard::m_UILevelList);
    RegisterUICanvasMembers(registry.Register<PopupUnlockedSlot>("PopupUnlockedSlot"));
    RegisterUICanvasMembers(registry.Register<PopupRate>("PopupRate"))
        .Method("OnRate", &PopupRate::OnRate);
    registry.Register<Flyer>("Flyer");
}

}  // namespace korvanta
