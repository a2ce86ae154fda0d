/*
 * Polls the profile each frame and shows the time panel only while the double-gold period runs.
 */
#include "ui/ui_x2_gold_time.h"

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/text.h"
#include "profile/profile_manager.h"

namespace korvanta {

void UIx2GoldTime::OnFrame() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const bool running = profile->IsInX2GoldEarnTime();
    // Written before the panel is switched on, so a panel that reappears does not show the time of
    // an earlier boost.
    if (running && m_Textx2RemainTime) m_Textx2RemainTime->SetText(profile->GetX2GoldRemainTime());
    if (m_PanelTime) m_PanelTime->SetActive(running);
}

void UIx2GoldTime::Describe(ComponentTypeBuilder<UIx2GoldTime>& type) {
    type.Field("m_PanelTime", &UIx2GoldTime::m_PanelTime)
        .Field("m_Textx2RemainTime", &UIx2GoldTime::m_Textx2RemainTime);
}

}  // namespace korvanta
