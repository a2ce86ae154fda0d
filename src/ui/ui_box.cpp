/*
 * Keeps one row's box count and open button in step with the profile. The row listens for
 * kUpdateRemainingBox from creation to destruction, and each such event runs Setup, which reads
 * the count anew.
 */
#include "ui/ui_box.h"

#include <string>

#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/text.h"
#include "profile/profile_manager.h"
#include "ui/popup_open_box.h"

namespace korvanta {

void UIBox::OnCreated() { EventManager::StartListening(GameEvent::kUpdateRemainingBox, EventListener::Bind(this, &UIBox::Setup)); }

// Binds the same object and method as OnCreated, so the listener that ends is this row's own.
void UIBox::OnDestroyed() {
    EventManager::StopListening(GameEvent::kUpdateRemainingBox, EventListener::Bind(this, &UIBox::Setup));
}

void UIBox::Setup() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // Without a profile the count is 0, which also disables the button below.
    m_Amount = profile != nullptr ? profile->GetRemainBox(m_BoxType) : 0;
    if (m_TextRemainingBox) m_TextRemainingBox->SetText(std::to_string(m_Amount));
    if (m_ButtonOpen) m_ButtonOpen->SetInteractable(m_Amount > 0);
}

// The result can be ignored: false means nothing changed.
void UIBox::OnOpen() { PopupOpenBox::ShowBox(m_BoxType, false, false); }

void UIBox::Describe(ComponentTypeBuilder<UIBox>& type) {
    type.Enum("m_BoxType", &UIBox::m_BoxType,
              {{"COMMON", BoxType::COMMON}, {"RARE", BoxType::RARE}, {"EPIC", BoxType::EPIC}})
        .Field("m_TextRemainingBox", &UIBox::m_TextRemainingBox)
        .Field("m_ButtonOpen", &UIBox::m_ButtonOpen)
        .Method("OnOpen", &UIBox::OnOpen);
}

}  // namespace korvanta
