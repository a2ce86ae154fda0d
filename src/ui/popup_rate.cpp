/*
 * Records the player's response in the preference "rate", where the last handler to run decides
 * the value: rating and then closing leaves 2.
 */
#include "ui/popup_rate.h"

#include "platform/component_registry.h"
#include "platform/preferences.h"

namespace korvanta {

void PopupRate::OnCreated() {
    m_ID = UIID::POPUP_RATE;
    UICanvas::OnCreated();
}

void PopupRate::OnRate() { Preferences::Shared().SetInt("rate", 1); }

void PopupRate::OnClose() {
    UICanvas::OnClose();
    Preferences::Shared().SetInt("rate", 2);
}

void PopupRate::Describe(ComponentTypeBuilder<PopupRate>& type) {
    type.Inherit<UICanvas>().Method("OnRate", &PopupRate::OnRate);
}

}  // namespace korvanta
