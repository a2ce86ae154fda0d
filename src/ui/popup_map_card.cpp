/*
 * Runs the step between two maps as a chain: the cards slide, the box button appears after a
 * delay, the box popup opens, the go button follows, and a loading panel covers the change of
 * board. Setup has to come before the popup is enabled, since OnEnabled picks the animation by the
 * command code stored there. Two flags, one for the awaited box and one for the move, keep stray
 * events and repeated presses from driving the chain twice.
 */
#include "ui/popup_map_card.h"

#include "foundation/box_type.h"
#include "flow/game_manager.h"
#include "foundation/screen_request.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/routine.h"
#include "ui/gui_manager.h"
#include "ui/popup_open_box.h"
#include "ui/ui_level_card.h"

namespace korvanta {

void PopupMapCard::OnCreated() {
    m_ID = UIID::POPUP_MAP_CARD;
    UICanvas::OnCreated();
    if (GUIManager* manager = GUIManager::Instance()) {
        // The manager keeps the handlers, so they hold a reference tested at each press and not a
        // bare pointer to the popup.
        const Ref<PopupMapCard> self = this;
        manager->AddClickEvent(m_ButtonGo.Get(), [self] { if (self) self->OnGo(); }, false);
        manager->AddClickEvent(m_ButtonOpenBox.Get(), [self] { if (self) self->OnOpenBox(); }, false);
    }
    EventManager::StartListening(GameEvent::kOpenBoxDone, EventListener::Bind(this, &PopupMapCard::OnOpenBoxDone));
}

void PopupMapCard::OnDestroyed() {
    EventManager::StopListening(GameEvent::kOpenBoxDone, EventListener::Bind(this, &PopupMapCard::OnOpenBoxDone));
    UICanvas::OnDestroyed();
}

void PopupMapCard::OnScreenRequest(const ScreenRequest& request) {
    const MapCardRequest* card = request.Get<MapCardRequest>();
    // A request without map-card data counts as code 0 with no worlds: the cards are set up with 0
    // and the first one is hidden.
    Setup(card != nullptr ? card->commandCode : 0, card != nullptr ? card->worlds : std::vector<int>{});
}

void PopupMapCard::SetShown(const Ref<Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void PopupMapCard::Setup(int commandCode, const std::vector<int>& worlds) {
    if (m_PanelCard) m_PanelCard->SetActive(true);
    if (m_PanelLoading) m_PanelLoading->SetActive(false);
    SetShown(m_ButtonOpenBox, false);
    m_CommandCode = commandCode;
    m_IsGoing = false;
    m_IsWaitingForBox = false;
    for (std::size_t i = 0; i < m_UILevelList.size(); ++i) {
        UILevelCard* card = m_UILevelList[i].Get();
        if (card == nullptr) continue;
        // Cards beyond the end of worlds get 0. With worlds {0, 1, 2} the first card is hidden and
        // the next two get maps 1 and 2.
        const int world = i < worlds.size() ? worlds[i] : 0;
        if (i == 0) card->gameObject().SetActive(world != 0);
        card->Setup(world);
    }
    // Hidden for the move to the next map, where ShowGo brings it back after the box; code 0
    // leaves the button as it was.
    if (commandCode == 1) SetShown(m_ButtonGo, false);
}

void PopupMapCard::OnEnabled() {
    Animator* animator = m_LevelCardAnimator.Get();
    if (m_CommandCode == 1) {
        if (animator != nullptr) animator->SetTrigger("Next");
        StartRoutine(ShowOpenBoxLater());
    } else if (animator != nullptr) {
        animator->SetTrigger("Idle");
    }
}

Routine PopupMapCard::ShowOpenBoxLater() {
    co_await Wait(kOpenBoxDelay);
    SetShown(m_ButtonOpenBox, true);
}

void PopupMapCard::OnOpenBox() {
    SetShown(m_ButtonOpenBox, false);
    m_IsWaitingForBox = true;
    // Without the box popup the player goes on at once.
    if (!PopupOpenBox::ShowBox(BoxType::RARE, true, true)) ShowGo();
}

void PopupMapCard::OnOpenBoxDone() {
    // Only the card's own box counts: another box that ends meanwhile (one hidden under the
    // card) leaves the card waiting.
    GUIManager* manager = GUIManager::Instance();
    const auto* box = manager != nullptr ? dynamic_cast<const PopupOpenBox*>(manager->GetUICanvasByID(UIID::POPUP_OPEN_BOX)) : nullptr;
    if (!m_IsWaitingForBox || (box != nullptr && box->IsOpening())) return;
    ShowGo();
}

void PopupMapCard::ShowGo() {
    m_IsWaitingForBox = false;
    // A card no longer on screen, or one already moving on, gets no button, yet the wait for the
    // box is over either way.
    if (!gameObject().IsActiveInHierarchy() || m_IsGoing) return;
    SetShown(m_ButtonOpenBox, false);
    SetShown(m_ButtonGo, true);
}

void PopupMapCard::OnGo() {
    if (m_IsGoing) return;
    // Stays true until the next Setup, so a second press while loading can't move the board on by
    // another map.
    m_IsGoing = true;
    if (m_PanelCard) m_PanelCard->SetActive(false);
    if (m_PanelLoading) m_PanelLoading->SetActive(true);
    if (GameManager* game = GameManager::Instance()) game->ReloadBoardNextMap();
    StartRoutine(GoToNextMap());
}

Routine PopupMapCard::GoToNextMap() {
    co_await Wait(kLoadingSeconds);
    // The game held paused for the card goes on once the card has closed.
    OnClose();
    if (GameManager* game = GameManager::Instance()) game->StartNewWave();
}

void PopupMapCard::Describe(ComponentTypeBuilder<PopupMapCard>& type) {
    type.Inherit<UICanvas>().Field("m_LevelCardAnimator", &PopupMapCard::m_LevelCardAnimator)
        .Field("m_PanelCard", &PopupMapCard::m_PanelCard)
        .Field("m_PanelLoading", &PopupMapCard::m_PanelLoading)
        .Field("m_ButtonOpenBox", &PopupMapCard::m_ButtonOpenBox)
        .Field("m_ButtonGo", &PopupMapCard::m_ButtonGo)
        .Field("m_UILevelList", &PopupMapCard::m_UILevelList);
}

}  // namespace korvanta
