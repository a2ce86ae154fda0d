/*
 * Offers one box for gems and keeps the price's colour and the button in step with the player's
 * gems. The owner calls Setup with the price and a callback; after that each gem event runs
 * UpdateBox. A press passes the price to the callback, which has to do the paying and giving, as
 * nothing is deducted here.
 */
#include "ui/ui_buy_box.h"

#include <string>
#include <utility>

#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/text.h"
#include "profile/profile_manager.h"

namespace korvanta {

void UIBuyBox::OnCreated() { EventManager::StartListening(GameEvent::kUpdateGem, EventListener::Bind(this, &UIBuyBox::UpdateBox)); }

void UIBuyBox::OnDestroyed() {
    EventManager::StopListening(GameEvent::kUpdateGem, EventListener::Bind(this, &UIBuyBox::UpdateBox));
}

bool UIBuyBox::IsEnoughGem(int price) {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // No profile counts as not enough gems, so the row is then disabled for any price.
    return profile != nullptr && profile->IsEnoughGem(price);
}

void UIBuyBox::Setup(int price, std::function<void(int)> onBuyCallback) {
    m_BoxPrice = price;
    m_OnBuyCallback = std::move(onBuyCallback);
    if (m_TextBoxPrice) m_TextBoxPrice->SetText(std::to_string(price));
    // Needs m_BoxPrice to be set already, since UpdateBox judges the stored price.
    UpdateBox();
}

void UIBuyBox::UpdateBox() {
    const bool enough = IsEnoughGem(m_BoxPrice);
    if (m_ButtonBuy) m_ButtonBuy->SetInteractable(enough);
    if (m_TextBoxPrice) m_TextBoxPrice->m_Color = enough ? m_ActiveColor : m_InactiveColor;
}

void UIBuyBox::OnBuyBox() {
    // The gems are checked again at the press and not only through the button state, which dates
    // from the last UpdateBox. Before Setup the callback is empty and a press does nothing.
    if (m_OnBuyCallback && IsEnoughGem(m_BoxPrice)) m_OnBuyCallback(m_BoxPrice);
}

void UIBuyBox::Describe(ComponentTypeBuilder<UIBuyBox>& type) {
    type.Field("m_ButtonBuy", &UIBuyBox::m_ButtonBuy)
        .Field("m_TextBoxPrice", &UIBuyBox::m_TextBoxPrice)
        .Field("m_ActiveColor", &UIBuyBox::m_ActiveColor)
        .Field("m_InactiveColor", &UIBuyBox::m_InactiveColor)
        .Method("OnBuyBox", &UIBuyBox::OnBuyBox);
}

}  // namespace korvanta
