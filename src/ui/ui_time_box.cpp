#include "ui/ui_time_box.h"

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/text.h"
#include "profile/profile_manager.h"

namespace korvanta {

void UITimeBox::OnFrame() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    // The FREE badge shows while the counter holds a box the box list gives away; with none,
    // the time to the next one shows in its place. No box is given for a video.
    const int state = profile->GetCurrentTimeBoxState();
    if (state != currentState) {
        currentState = state;
        if (m_PanelFreeBox) m_PanelFreeBox->SetActive(state > 0);
        if (m_PanelAdsBox) m_PanelAdsBox->SetActive(false);
    }
    if (m_TextRemainingTimeBox) m_TextRemainingTimeBox->SetText(state > 0 ? "" : profile->GetRemainingTimeToFreeBox());
}

void UITimeBox::Describe(ComponentTypeBuilder<UITimeBox>& type) {
    type.Field("m_TextRemainingTimeBox", &UITimeBox::m_TextRemainingTimeBox)
        .Field("m_PanelAdsBox", &UITimeBox::m_PanelAdsBox)
        .Field("m_PanelFreeBox", &UITimeBox::m_PanelFreeBox);
}

}  // namespace korvanta
