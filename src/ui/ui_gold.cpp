/*
 * Writes the player's gold into a text label. Enabling and the first frame read the amount from
 * the profile, while a change event brings the new amount with it.
 */
#include "ui/ui_gold.h"

#include "foundation/typed_event.h"
#include "platform/component_registry.h"
#include "platform/text.h"
#include "profile/gold_changed.h"
#include "profile/profile_manager.h"

namespace korvanta {

void UIGold::OnCreated() {
    TypedEvent<GoldChanged>::Listen(*this, [this](const GoldChanged& change) { OnGoldChanged(change); });
}

void UIGold::OnEnabled() { ShowCurrentGold(); }

// Reads once more after OnEnabled, which may have found no profile or no label and then wrote
// nothing.
void UIGold::OnFirstFrame() { ShowCurrentGold(); }

void UIGold::ShowCurrentGold() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile != nullptr && m_TextGold) m_TextGold->SetText(profile->GetGold().ToString3());
}

void UIGold::OnGoldChanged(const GoldChanged& change) {
    // Only the player's own profile; a profile read for a save command is not the player's.
    if (change.profile == ProfileManager::MyProfile() && m_TextGold) m_TextGold->SetText(change.gold.ToString3());
}

void UIGold::Describe(ComponentTypeBuilder<UIGold>& type) {
    type.Field("m_TextGold", &UIGold::m_TextGold);
}

}  // namespace korvanta
