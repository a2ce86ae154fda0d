/*
 * Shows the boxes the player owns and sells more for gems. Setup gives each buy row its price and
 * a callback, then refreshes the owned counts. A press in a row comes back with the price through
 * the callback to BuyBox, which takes the gems, adds one box and refreshes the counts again.
 */
#include "ui/popup_box.h"

#include "config/game_data.h"
#include "platform/component_registry.h"
#include "profile/profile_manager.h"
#include "ui/panel_ingame.h"
#include "ui/ui_box.h"
#include "ui/ui_buy_box.h"

namespace korvanta {

void PopupBox::OnCreated() {
    m_ID = UIID::POPUP_BOX;
    UICanvas::OnCreated();
}

void PopupBox::OnEnabled() { PanelIngame::FollowPopup(UIID::POPUP_BOX); }

void PopupBox::OnDisabled() { PanelIngame::ReleasePopup(UIID::POPUP_BOX); }

void PopupBox::InitBuyBox() {
    if (m_UIBuyCommonBox) m_UIBuyCommonBox->Setup(GameData::GetBoxPrice(BoxType::COMMON), [this](int p) { OnBuyCommonBox(p); });
    if (m_UIBuyRareBox) m_UIBuyRareBox->Setup(GameData::GetBoxPrice(BoxType::RARE), [this](int p) { OnBuyRareBox(p); });
    if (m_UIBuyEpicBox) m_UIBuyEpicBox->Setup(GameData::GetBoxPrice(BoxType::EPIC), [this](int p) { OnBuyEpicBox(p); });
}

void PopupBox::UpdateOwnedBox() {
    // A box widget the template left unset is skipped, so a layout may hold fewer than three.
    for (const Ref<UIBox>& box : {m_UICommonBox, m_UIRareBox, m_UIEpicBox}) {
        if (box) box->Setup();
    }
}

void PopupBox::Setup() {
    InitBuyBox();
    UpdateOwnedBox();
}

void PopupBox::BuyBox(BoxType boxType, int price) {
    ProfileManager* profiles = ProfileManager::Instance();
    // A price of zero or less is refused, so a box is never handed out for nothing.
    if (profiles == nullptr || price <= 0) return;
    PlayerProfile& profile = profiles->GetMyProfile();
    const int before = profile.GetGem();
    // The purchase counts only if the balance left is exactly what it should be: with 100 gems and
    // a price of 30, ConsumeGem has to return 70. With 20 gems the first test fails and ConsumeGem
    // is not called.
    if (before < price || profiles->ConsumeGem(price, true) != before - price) return;
    profile.AddBox(boxType, 1);
    UpdateOwnedBox();
}

void PopupBox::OnScreenRequest(const ScreenRequest& /*request*/) { Setup(); }

void PopupBox::Describe(ComponentTypeBuilder<PopupBox>& type) {
    type.Inherit<UICanvas>().Field("m_UICommonBox", &PopupBox::m_UICommonBox)
        .Field("m_UIRareBox", &PopupBox::m_UIRareBox)
        .Field("m_UIEpicBox", &PopupBox::m_UIEpicBox)
        .Field("m_UIBuyCommonBox", &PopupBox::m_UIBuyCommonBox)
        .Field("m_UIBuyRareBox", &PopupBox::m_UIBuyRareBox)
        .Field("m_UIBuyEpicBox", &PopupBox::m_UIBuyEpicBox);
}

}  // namespace korvanta
