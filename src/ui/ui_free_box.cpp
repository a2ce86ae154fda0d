/*
 * Keeps the free-box button and label in step with the player's profile on each frame, and opens a
 * common box on a tap. The tap reads the counter again instead of relying on the button's state.
 */
#include "ui/ui_free_box.h"

#include <string>

#include "foundation/box_type.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/text.h"
#include "profile/profile_manager.h"
#include "ui/popup_open_box.h"

namespace korvanta {

void UIFreeBox::OnFrame() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // Without a profile the button is off and the label has no time after "Free box in ".
    const bool ready = profile != nullptr && profile->GetCurrentTimeBoxState() > 0;
    if (m_ButtonFree) m_ButtonFree->SetInteractable(ready);
    if (!m_TextLabel) return;
    const std::string next = profile != nullptr ? profile->GetRemainingTimeToFreeBox() : std::string();
    m_TextLabel->SetText(ready ? std::string("FREE COMMON BOX") : "Free box in " + next);
}

void UIFreeBox::OnTake() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || profile->GetCurrentTimeBoxState() <= 0) return;
    // The box leaves the counter only when ShowBox reports success, so a refused opening costs
    // nothing.
    if (PopupOpenBox::ShowBox(BoxType::COMMON, true, false)) profile->ConsumeTimeBox();
}

void UIFreeBox::Describe(ComponentTypeBuilder<UIFreeBox>& type) {
    type.Field("m_ButtonFree", &UIFreeBox::m_ButtonFree)
        .Field("m_TextLabel", &UIFreeBox::m_TextLabel)
        .Method("OnTake", &UIFreeBox::OnTake);
}

}  // namespace korvanta
