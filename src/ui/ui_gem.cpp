/*
 * Keeps a text label equal to the profile's gem count. OnCreated subscribes UpdateGem to the gem
 * event, and each call reads the whole count again, so a repeated event does no harm.
 */
#include "ui/ui_gem.h"

#include <string>

#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/component_registry.h"
#include "platform/text.h"
#include "profile/profile_manager.h"

namespace korvanta {

void UIGem::OnCreated() { EventManager::StartListening(GameEvent::kUpdateGem, EventListener::Bind(this, &UIGem::UpdateGem)); }

void UIGem::UpdateGem() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile != nullptr && m_TextAmount) m_TextAmount->SetText(std::to_string(profile->GetGem()));
}

void UIGem::Describe(ComponentTypeBuilder<UIGem>& type) {
    type.Field("m_TextAmount", &UIGem::m_TextAmount);
}

}  // namespace korvanta
