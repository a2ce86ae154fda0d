/*
 * Runs the buy, merge and place steps as a small state machine on m_Step: 0 buys, 1 merges, 2
 * places, and a higher step ends the tutorial. OnBehavior sets up the hand and the listener for
 * the step just entered; the matching event handler, or OnFrame when the step can no longer be
 * done, drops that listener and calls SetStep, which runs OnBehavior again. The hold taken in step
 * 0 lasts until FinishWithNewWave. The board helpers look everything up anew on each call, so no
 * piece or cell is remembered between frames.
 */
#include "tutorial/ui_tutorial_merge.h"

#include <algorithm>
#include <vector>

#include "board/base_gun.h"
#include "board/board.h"
#include "combat/cell.h"
#include "board/gun_package_manager.h"
#include "flow/game_manager.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "platform/transform.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui_hand_controller.h"
#include "ui/gui_manager.h"
#include "ui/panel_ingame.h"
#include "ui/ui_canvas.h"

namespace korvanta {

namespace {

// Prefers the board the game manager holds and searches the scene when there is no manager or its
// reference is empty; the result can still be null, so callers check it.
const Board* SceneBoard() {
    const GameManager* game = GameManager::Instance();
    const Board* board = game != nullptr ? game->m_Board.Get() : nullptr;
    return board != nullptr ? board : GameObject::FindObjectOfType<Board>();
}

// The first open waiting slot, where the bought packages land.
const Cell* FirstWaitingSlot() {
    const Board* board = SceneBoard();
    if (board == nullptr) return nullptr;
    for (const Ref<Cell>& cell : board->m_WaitingBoardCells) {
        if (cell.Get() != nullptr && !cell->IsLocked) return cell.Get();
    }
    return nullptr;
}

const Cell* FirstGunPoint() {
    const Board* board = SceneBoard();
    if (board == nullptr || board->m_GunPointCells.empty()) return nullptr;
    return board->m_GunPointCells.front().Get();
}

// Lists the active pieces, packages before guns. FindPairToMerge relies on this order when several
// pairs would do.
std::vector<BaseGun*> PiecesOnBoard() {
    std::vector<BaseGun*> pieces;
    const GunPackageManager* manager = GunPackageManager::Instance();
    if (manager == nullptr) return pieces;
    for (const auto* list : {&manager->m_GunPackages, &manager->m_Guns}) {
        for (const Ref<BaseGun>& piece : *list) {
            if (piece.Get() != nullptr && piece->gameObject().IsActiveInHierarchy()) pieces.push_back(piece.Get());
        }
    }
    return pieces;
}

}  // namespace

// Replaces the base version, which starts at step 0: here the step comes from a preference, with 0
// when the key is absent.
void UITutorialMerge::StartTutorial() {
    m_Step = Preferences::Shared().GetInt(TutorialManager::kMergeStepKey, 0);
    m_TotalBoughtPackage = 0;
    OnBehavior();
}

void UITutorialMerge::OnBehavior() {
    PanelIngame* panel = Panel();
    // Done before the switch because a case may change the step and run this method again from
    // within.
    UpdateHint();
    switch (m_Step) {
        case 0:
            HoldWave();
            if (panel != nullptr) panel->ShowPanelBuyAndRecycle(true);
            PointAt(m_Hand.Get(), ButtonPosition(PointedButton(), m_BuyButtonPoint));
            EventManager::StartListening(GameEvent::kBuyGunPackage, EventListener::Bind(this, &UITutorialMerge::OnBuyGunPackage));
            break;
        case 1:
            if (const Cell* slot = FirstWaitingSlot()) PointAt(m_Hand.Get(), slot->transform().Position());
            SetHandTrigger("Merge");
            EventManager::StartListening(GameEvent::kMergeDone, EventListener::Bind(this, &UITutorialMerge::OnMergeDone));
            break;
        case 2: {
            SetHandTrigger("Idle");
            const BaseGun* package = FirstPackage();
            const Cell* point = FirstGunPoint();
            if (package == nullptr || point == nullptr) {
                // Nothing left to place: the tutorial ends here.
                SetStep(3);
                return;
            }
            if (UIHandController* hand = m_UIHandController.Get()) {
                hand->SetMoveLoop(package->transform().Position(), point->transform().Position(), kHandWait);
            }
            EventManager::StartListening(GameEvent::kBuildGun, EventListener::Bind(this, &UITutorialMerge::OnBuildGun));
            break;
        }
        default:
            // The listeners are bound to this object, so they go before the finish destroys it.
            StopListening();
            FinishWithNewWave();
            break;
    }
}

Button* UITutorialMerge::PointedButton() const {
    const PanelIngame* panel = m_Step == 0 ? Panel() : nullptr;
    return panel != nullptr ? panel->m_ButtonBuyMore.Get() : nullptr;
}

void UITutorialMerge::OnFrame() {
    UITutorial::OnFrame();
    // The hand and the hint are hidden just while step 1 has its popup up, and come back once the
    // step changes.
    ShowPointers(!(m_Step == 1 && m_PopupShown));
    // A step the player can no longer do moves on.
    if (m_Step == 0 && !CanBuy()) {
        // The branches are exclusive, so a frame takes one of them at most. When the gold runs out
        // after two purchases, this frame enters step 1, and whether a pair exists is checked on
        // the next.
        EventManager::StopListening(GameEvent::kBuyGunPackage, EventListener::Bind(this, &UITutorialMerge::OnBuyGunPackage));
        SetStep(1);
    } else if (m_Step == 1 && !m_PopupShown && !HasPairToMerge()) {
        EventManager::StopListening(GameEvent::kMergeDone, EventListener::Bind(this, &UITutorialMerge::OnMergeDone));
        SetStep(2);
    } else if (m_Step == 2 && FirstPackage() == nullptr) {
        EventManager::StopListening(GameEvent::kBuildGun, EventListener::Bind(this, &UITutorialMerge::OnBuildGun));
        SetStep(3);
    }
}

void UITutorialMerge::OnDestroyed() {
    StopListening();
    UITutorial::OnDestroyed();
}

void UITutorialMerge::OnBuyGunPackage() {
    if (m_Step != 0) return;
    ++m_TotalBoughtPackage;
    UpdateHint();
    // Purchases 1 to 3 just update the hint; the fourth goes on to step 1.
    if (m_TotalBoughtPackage < kPurchases) return;
    EventManager::StopListening(GameEvent::kBuyGunPackage, EventListener::Bind(this, &UITutorialMerge::OnBuyGunPackage));
    SetStep(1);
}

void UITutorialMerge::OnMergeDone() {
    // The first merge opens the popup, and later ones must not open it again.
    if (m_Step != 1 || m_PopupShown) return;
    EventManager::StopListening(GameEvent::kMergeDone, EventListener::Bind(this, &UITutorialMerge::OnMergeDone));
    m_PopupShown = true;
    GUIManager* gui = GUIManager::Instance();
    UICanvas* popup = gui != nullptr ? gui->GetUICanvasByID(UIID::POPUP_TUTORIAL_MERGE) : nullptr;
    // Without a popup there is no close callback to wait for, so the step moves on at once.
    if (popup == nullptr) {
        SetStep(2);
        return;
    }
    // The popup may close after the overlay is gone or has left step 1, so the callback holds a
    // Ref instead of a bare pointer and checks both before it changes the step.
    const Ref<UITutorialMerge> self = this;
    popup->SetCloseCallback([self] {
        if (UITutorialMerge* tutorial = self.Get(); tutorial != nullptr && tutorial->m_Step == 1) tutorial->SetStep(2);
    });
    gui->ShowUIPopup(popup, false);
}

void UITutorialMerge::OnBuildGun() {
    if (m_Step != 2) return;
    EventManager::StopListening(GameEvent::kBuildGun, EventListener::Bind(this, &UITutorialMerge::OnBuildGun));
    if (UIHandController* hand = m_UIHandController.Get()) hand->Stop();
    SetStep(3);
}

void UITutorialMerge::StopListening() {
    EventManager::StopListening(GameEvent::kBuyGunPackage, EventListener::Bind(this, &UITutorialMerge::OnBuyGunPackage));
    EventManager::StopListening(GameEvent::kMergeDone, EventListener::Bind(this, &UITutorialMerge::OnMergeDone));
    EventManager::StopListening(GameEvent::kBuildGun, EventListener::Bind(this, &UITutorialMerge::OnBuildGun));
}

void UITutorialMerge::ShowPointers(bool shown) const {
    for (GameObject* pointer : {m_Hint.Get(), m_Hand.Get()}) {
        // OnFrame calls this every frame, so SetActive is kept for real changes.
        if (pointer != nullptr && pointer->IsActiveSelf() != shown) pointer->SetActive(shown);
    }
}

void UITutorialMerge::UpdateHint() const {
    Text* label = m_HintLabel.Get();
    if (label == nullptr) return;
    if (m_Step == 0) {
        const std::string needed = std::to_string(kPurchases);
        // After two purchases this reads "Buy 4 guns (2/4)"; the min keeps the count from passing
        // 4.
        label->SetText("Buy " + needed + " guns (" + std::to_string(std::min(m_TotalBoughtPackage, kPurchases)) + "/" +
                       needed + ")");
    } else {
        label->SetText(m_Step == 1 ? m_MergeHint : m_PlaceHint);
    }
}

void UITutorialMerge::SetHandTrigger(const char* trigger) const {
    if (Animator* animator = m_HandAnimator.Get()) animator->SetTrigger(trigger);
}

// Buying needs a profile, a board, gold for the next package, and room or a way to make it. When
// this turns false in step 0, OnFrame ends the buying early.
bool UITutorialMerge::CanBuy() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const Board* board = SceneBoard();
    if (profile == nullptr || board == nullptr || !profile->IsEnoughGold(PanelIngame::NextPackageCost())) return false;
    // A full row of waiting slots can still be emptied by merging.
    return board->GetFreeWaitingCell() != nullptr || HasPairToMerge();
}

bool UITutorialMerge::HasPairToMerge() {
    BaseGun* first = nullptr;
    BaseGun* second = nullptr;
    return FindPairToMerge(first, second);
}

// Tries each pair once and stops at the first that IsGoodToMerge accepts. When none fits it
// returns false and leaves both arguments as they were, so callers start them at null.
bool UITutorialMerge::FindPairToMerge(BaseGun*& first, BaseGun*& second) {
    std::vector<BaseGun*> pieces = PiecesOnBoard();
    // The hand points at the first waiting slot: its piece goes first.
    const Cell* slot = FirstWaitingSlot();
    // A stable partition keeps the other pieces in order: with A, B, C and C in the slot, the list
    // becomes C, A, B and the pairs are tried as C-A, C-B, A-B.
    std::stable_partition(pieces.begin(), pieces.end(),
                          [slot](const BaseGun* piece) { return slot != nullptr && piece->GetCurrentCell() == slot; });
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            if (!pieces[i]->IsGoodToMerge(pieces[j])) continue;
            first = pieces[i];
            second = pieces[j];
            return true;
        }
    }
    return false;
}

bool UITutorialMerge::NextMove(Vec2& from, Vec2& to) const {
    const Board* board = SceneBoard();
    // In step 0 a drag is wanted just when the waiting slots are full, since a merge then makes
    // room for the next purchase.
    const bool waitsForRoom = m_Step == 0 && board != nullptr && board->GetFreeWaitingCell() == nullptr;
    if (waitsForRoom || (m_Step == 1 && !m_PopupShown)) {
        BaseGun* first = nullptr;
        BaseGun* second = nullptr;
        if (!FindPairToMerge(first, second)) return false;
        from = first->transform().Position();
        to = second->transform().Position();
        return true;
    }
    // Outside step 2 the package is null, so step 0 with a free slot, step 1 with the popup up and
    // the finished tutorial all report no move.
    const BaseGun* package = m_Step == 2 ? FirstPackage() : nullptr;
    const Cell* point = FirstGunPoint();
    if (package == nullptr || point == nullptr) return false;
    from = package->transform().Position();
    to = point->transform().Position();
    return true;
}

// Null means no package is left to place, which ends step 2 both in OnBehavior and in OnFrame.
BaseGun* UITutorialMerge::FirstPackage() {
    const GunPackageManager* manager = GunPackageManager::Instance();
    return manager != nullptr ? manager->GetFreeGun() : nullptr;
}

// The strings are the names a template uses, so renaming a member here must leave its string alone
// or change the templates with it.
void UITutorialMerge::Describe(ComponentTypeBuilder<UITutorialMerge>& type) {
    type.Inherit<UITutorial>()
        .Field("m_Hand", &UITutorialMerge::m_Hand)
        .Field("m_HandAnimator", &UITutorialMerge::m_HandAnimator)
        .Field("m_UIHandController", &UITutorialMerge::m_UIHandController)
        .Field("m_Hint", &UITutorialMerge::m_Hint)
        .Field("m_HintLabel", &UITutorialMerge::m_HintLabel)
        .Field("m_MergeHint", &UITutorialMerge::m_MergeHint)
        .Field("m_PlaceHint", &UITutorialMerge::m_PlaceHint)
        .Field("m_BuyButtonPoint", &UITutorialMerge::m_BuyButtonPoint);
}

}  // namespace korvanta
