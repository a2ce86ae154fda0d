/*
 * Leads a pointing hand through two buttons and then finishes. OnBehavior sets up the current
 * m_Step: it places the hint, adds the listener the step waits for and points the hand. The event
 * handlers and OnFrame move on through SetStep. PointedButton picks the button from m_Step, so
 * OnFrame moves the hand to the same button it times. StopListening drops both listeners,
 * whichever step was reached.
 */
#include "tutorial/ui_tutorial_upgrade_gun.h"

#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "ui/gui_manager.h"
#include "ui/panel_ingame.h"
#include "ui/popup_gun_card.h"
#include "ui/ui_gun_detail.h"

namespace korvanta {

void UITutorialUpgradeGun::OnBehavior() {
    PlaceHint();
    switch (m_Step) {
        case 0:
            HoldWave();
            EventManager::StartListening(GameEvent::kOpenPopupGunCard,
                                         EventListener::Bind(this, &UITutorialUpgradeGun::OnOpenPopupGunCard));
            PointAt(m_Hand.Get(), ButtonPosition(PointedButton()));
            break;
        case 1:
            BringToFront();  // the hand points into the gun cards
            EventManager::StartListening(GameEvent::kUpgradeLevel, EventListener::Bind(this, &UITutorialUpgradeGun::OnUpgradeLevel));
            PointAt(m_Hand.Get(), HandTarget(PointedButton()));
            break;
        default:
            StopListening();
            FinishWithNewWave();
            break;
    }
}

void UITutorialUpgradeGun::PlaceHint() {
    GameObject* hint = m_Hint.Get();
    if (hint == nullptr) return;
    // Read once, on the first call: later the hint may already stand at m_HintInCards, and reading
    // it then would lose its place on the board.
    if (!m_HintOnBoardKnown) {
        m_HintOnBoard = hint->transform().LocalPosition();
        m_HintOnBoardKnown = true;
    }
    hint->transform().SetLocalPosition(m_Step == 1 ? m_HintInCards : m_HintOnBoard);
}

// Each link from the panel or the popup down to the button may be missing, which gives nullptr; so
// does a step past 1.
Button* UITutorialUpgradeGun::PointedButton() const {
    if (m_Step == 0) {
        const PanelIngame* panel = Panel();
        return panel != nullptr ? panel->m_ButtonGunCard.Get() : nullptr;
    }
    const PopupGunCard* cards = m_Step == 1 ? OpenCards() : nullptr;
    const UIGunDetail* detail = cards != nullptr ? cards->m_UIGunDetail.Get() : nullptr;
    return detail != nullptr ? detail->m_ButtonLevelUp.Get() : nullptr;
}

void UITutorialUpgradeGun::OnFrame() {
    UITutorial::OnFrame();
    // Checked before the button: with the cards closed there is no level-up button, and the
    // time-out below would end the tutorial instead of returning to step 0.
    if (m_Step == 1 && OpenCards() == nullptr) {
        // The cards were closed before the level-up: back to their button.
        EventManager::StopListening(GameEvent::kUpgradeLevel, EventListener::Bind(this, &UITutorialUpgradeGun::OnUpgradeLevel));
        SetStep(0);
        return;
    }
    const Button* button = PointedButton();
    // Counts one unbroken stretch: 0.6 s out of reach, one pressable frame and another 0.6 s do
    // not pass the 1 s grace. A missing button counts like a disabled one.
    m_UnpressableTime = IsPressable(button) ? 0.0f : m_UnpressableTime + FrameClock::Instance().DeltaTime();
    // Past step 1 PointedButton returns nullptr and the time keeps growing, so without the step
    // check SetStep(2) would be called again.
    if (m_Step <= 1 && m_UnpressableTime > kUnpressableGrace) {
        // Nothing the player could press: the tutorial ends rather than hold the game.
        SetStep(2);
        return;
    }
    // Set anew each frame, so the hand follows a button that is still moving.
    PointAt(m_Hand.Get(), HandTarget(button));
}

Vec2 UITutorialUpgradeGun::HandTarget(const Button* button) const {
    return ButtonPosition(button, m_Step == 1 ? m_LevelUpButtonPoint : Vec2{0.5f, 0.5f});
}

void UITutorialUpgradeGun::OnDestroyed() {
    // The listeners are bound to this object, so they must go before it does.
    StopListening();
    UITutorial::OnDestroyed();
}

void UITutorialUpgradeGun::OnOpenPopupGunCard() {
    if (m_Step != 0) return;
    EventManager::StopListening(GameEvent::kOpenPopupGunCard, EventListener::Bind(this, &UITutorialUpgradeGun::OnOpenPopupGunCard));
    SetStep(1);
}

void UITutorialUpgradeGun::OnUpgradeLevel() {
    if (m_Step != 1) return;
    EventManager::StopListening(GameEvent::kUpgradeLevel, EventListener::Bind(this, &UITutorialUpgradeGun::OnUpgradeLevel));
    SetStep(2);
}

void UITutorialUpgradeGun::StopListening() {
    EventManager::StopListening(GameEvent::kOpenPopupGunCard, EventListener::Bind(this, &UITutorialUpgradeGun::OnOpenPopupGunCard));
    EventManager::StopListening(GameEvent::kUpgradeLevel, EventListener::Bind(this, &UITutorialUpgradeGun::OnUpgradeLevel));
}

// Searches the whole open list, so cards lying under another popup still count as open.
PopupGunCard* UITutorialUpgradeGun::OpenCards() {
    const GUIManager* gui = GUIManager::Instance();
    if (gui == nullptr) return nullptr;
    for (UICanvas* popup : gui->CurrentOpenedPopup()) {
        if (auto* cards = dynamic_cast<PopupGunCard*>(popup)) return cards;
    }
    return nullptr;
}

bool UITutorialUpgradeGun::IsPressable(const Button* button) {
    return button != nullptr && button->gameObject().IsActiveInHierarchy() && button->IsInteractableInHierarchy();
}

void UITutorialUpgradeGun::Describe(ComponentTypeBuilder<UITutorialUpgradeGun>& type) {
    type.Inherit<UITutorial>()
        .Field("m_Hand", &UITutorialUpgradeGun::m_Hand)
        .Field("m_Hint", &UITutorialUpgradeGun::m_Hint)
        .Field("m_HintInCards", &UITutorialUpgradeGun::m_HintInCards)
        .Field("m_LevelUpButtonPoint", &UITutorialUpgradeGun::m_LevelUpButtonPoint);
}

}  // namespace korvanta
