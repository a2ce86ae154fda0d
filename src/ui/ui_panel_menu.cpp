/*
 * Toggles a menu: each click flips IsOpened first, and the dimming layer and the animator trigger
 * then follow the new value.
 */
#include "ui/ui_panel_menu.h"

#include "platform/animator.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"

namespace korvanta {

// Brings the layer and the flag to the same closed state; no animator trigger is sent here.
void UIPanelMenu::OnFirstFrame() {
    if (m_PanelBlack) m_PanelBlack->SetActive(false);
    IsOpened = false;
}

void UIPanelMenu::OnClickButtonMenu() {
    IsOpened = !IsOpened;
    if (m_PanelBlack) m_PanelBlack->SetActive(IsOpened);
    if (m_Animator) m_Animator->SetTrigger(IsOpened ? "appear" : "disappear");
}

void UIPanelMenu::Describe(ComponentTypeBuilder<UIPanelMenu>& type) {
    type.Field("m_PanelBlack", &UIPanelMenu::m_PanelBlack)
        .Field("m_Animator", &UIPanelMenu::m_Animator)
        .Method("OnClickButtonMenu", &UIPanelMenu::OnClickButtonMenu);
}

}  // namespace korvanta
