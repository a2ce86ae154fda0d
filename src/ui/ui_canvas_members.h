#pragma once

#include "platform/animator.h"
#include "platform/component_registry.h"
#include "platform/rect_transform.h"
#include "ui/ui_canvas.h"
#include "ui/ui_id.h"

namespace korvanta {

// The template fields every screen has ("m_ID", "IsAvoidBackKey", "IsOpenPrevious",
// "IsAutoRemove", "m_Animator", "m_Content") and the methods its buttons and animations
// call by name ("OnClose", "OnBack", "OnOpened", "OnClosed", …). Each screen type calls it
// on its own registration:
//     RegisterUICanvasMembers(registry.Register<PopupBox>("PopupBox")).Field(...);
template <class T>
ComponentTypeBuilder<T> RegisterUICanvasMembers(ComponentTypeBuilder<T> builder) {
    return builder
        .Enum("m_ID", &UICanvas::m_ID,
              {{"PANEL_INGAME", UIID::PANEL_INGAME},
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
               {"POPUP_NO_ADS", UIID::POPUP_NO_ADS}})
        .Field("IsAvoidBackKey", &UICanvas::IsAvoidBackKey)
        .Field("IsOpenPrevious", &UICanvas::IsOpenPrevious)
        .Field("IsAutoRemove", &UICanvas::IsAutoRemove)
        .Field("m_Animator", &UICanvas::m_Animator)
        .Field("m_Content", &UICanvas::m_Content)
        .Method("OnOpened", &UICanvas::OnOpened)
        .Method("OnBack", &UICanvas::OnBack)
        .Method("OnClose", &UICanvas::OnClose)
        .Method("OnClose2", &UICanvas::OnClose2)
        .Method("OnClosing", &UICanvas::OnClosing)
        .Method("OnClosed", &UICanvas::OnClosed);
}

}  // namespace korvanta
