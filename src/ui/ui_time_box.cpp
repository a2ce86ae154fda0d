#include "ui/ui_time_box.h"

#include "platform/game_object.h"
#include "platform/text.h"
#include "profile/profile_manager.h"

namespace korvanta {

void UITimeBox::OnFrame() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const int state = profile->GetCurrentTimeBoxState();
    if (state != currentState) {
        if (state == 2) {
            if (m_PanelFreeBox) m_PanelFreeBox->SetActive(true);
            if (m_PanelAdsBox) m_PanelAdsBox->SetActive(false);
        } else if (state == 1) {
            if (m_PanelAdsBox) m_PanelAdsBox->SetActive(true);
            if (m_PanelFreeBox) m_PanelFreeBox->SetActive(false);
        }
    }
    if (currentState == 0 && m_TextRemainingTimeBox) m_TextRemainingTimeBox->SetText(profile->GetRemainingTimeToFreeBox());
}

}  // namespace korvanta
