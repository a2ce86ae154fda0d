#include "ui/ui_gold.h"

#include "platform/text.h"
#include "profile/profile_manager.h"

namespace korvanta {

void UIGold::OnFrame() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile != nullptr && m_TextGold) m_TextGold->SetText(profile->GetGold().ToString3());
}

}  // namespace korvanta
