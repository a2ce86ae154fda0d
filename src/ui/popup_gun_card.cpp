/*
 * Fills a pool of tiles, one for each active gun id, and keeps the detail panel and a marker on
 * the selected one. Setup fills the tiles from the game's config and the player's profile, and a
 * tile's callback leads to OnSelect, which hands that tile's data to the panel. A gun-card event
 * or a change reported by the panel fills the tiles again.
 */
#include "ui/popup_gun_card.h"

#include <optional>

#include "config/game_data.h"
#include "flow/tutorial_gate.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "profile/profile_manager.h"
#include "ui/gui_manager.h"
#include "ui/panel_ingame.h"
#include "ui/ui_gun_detail.h"

namespace korvanta {

void PopupGunCard::Setup() {
    const std::vector<int>& ids = GameData::Instance().GetActiveGunIDs();
    Transform* parent = m_UIGunSelectorParent ? &m_UIGunSelectorParent->transform() : &transform();
    m_UIGunSelectorPool.Init(static_cast<int>(ids.size()), m_UIGunSelectorTemplate, parent);
    m_UIGunSelectorPool.ShowFirst(ids.size());
    // A change made in the panel fills the tiles anew but doesn't send the selected tile back to
    // the panel, as Refresh does.
    if (m_UIGunDetail) m_UIGunDetail->m_OnGunChanged = [this] { Setup(); };
    const PlayerProfile* profile = ProfileManager::MyProfile();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        UIGunSelector* tile = m_UIGunSelectorPool.At(i);
        if (tile == nullptr) continue;
        // A gun the profile holds no data for still gets its tile, with an empty optional in place
        // of the data.
        const GunData* gun = profile != nullptr ? profile->GetGunData(ids[i]) : nullptr;
        tile->Setup(GameData::Instance().GetGunConfig(ids[i]), gun != nullptr ? std::optional<GunData>(*gun) : std::nullopt,
                    [this](UIGunSelector* selector) { OnSelect(selector); });
    }
}

void PopupGunCard::OnCreated() {
    UICanvas::OnCreated();
    EventManager::StartListening(GameEvent::kUpdateGunCard, EventListener::Bind(this, &PopupGunCard::Refresh));
}

void PopupGunCard::OnDestroyed() {
    EventManager::StopListening(GameEvent::kUpdateGunCard, EventListener::Bind(this, &PopupGunCard::Refresh));
    UICanvas::OnDestroyed();
}

void PopupGunCard::Refresh() {
    Setup();
    // Comes after Setup, so the panel is given the tile's new data. With nothing selected,
    // OnSelect gets null and leaves the panel as it was.
    OnSelect(m_CurrentGunSelector.Get());
}

void PopupGunCard::OnSelect(UIGunSelector* uiGunSelector) {
    m_CurrentGunSelector = uiGunSelector;
    if (uiGunSelector != nullptr && m_UIGunDetail) m_UIGunDetail->Setup(uiGunSelector->m_GunData, uiGunSelector->m_GunInfo);
}

void PopupGunCard::OnEnabled() {
    // Without a first tile the former selection stays.
    if (UIGunSelector* first = m_UIGunSelectorPool.At(0)) OnSelect(first);
    PanelIngame::FollowPopup(UIID::POPUP_GUN_CARD);
}

void PopupGunCard::OnDisabled() { PanelIngame::ReleasePopup(UIID::POPUP_GUN_CARD); }

void PopupGunCard::OnFrame() {
    if (m_CurrentGunSelector && m_SelectorPoint) {
        // Placed anew each frame and not just on selection, so the marker stays with its tile when
        // the tiles move.
        m_SelectorPoint->transform().SetPosition(m_CurrentGunSelector->transform().Position() + kSelectorOffset);
    }
}

void PopupGunCard::OnOpened() { EventManager::TriggerEvent(GameEvent::kOpenPopupGunCard); }

void PopupGunCard::OnClose() {
    if (TutorialGate::HoldsGunCards()) return;
    UICanvas::OnClose();
}

void PopupGunCard::OnScreenRequest(const ScreenRequest& /*request*/) { Setup(); }

void PopupGunCard::Describe(ComponentTypeBuilder<PopupGunCard>& type) {
    type.Inherit<UICanvas>().Field("m_UIGunDetail", &PopupGunCard::m_UIGunDetail)
        .Field("m_UIGunSelectorTemplate", &PopupGunCard::m_UIGunSelectorTemplate)
        .Field("m_UIGunSelectorParent", &PopupGunCard::m_UIGunSelectorParent)
        .Field("m_SelectorPoint", &PopupGunCard::m_SelectorPoint);
}

}  // namespace korvanta
