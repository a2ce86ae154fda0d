#include "ui/popup_rate.h"

#include "platform/preferences.h"
#include "ui/ui_canvas_members.h"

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
    RegisterUICanvasMembers(type).Method("OnRate", &PopupRate::OnRate);
}

}  // namespace korvanta
