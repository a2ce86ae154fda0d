/*
 * Carries one planned upgrade through the game's screens as a small state machine. Start takes a
 * step from UpgradePlan; each call of Next then hands back at most one tap for the caller to make.
 * OPENING taps the way in until the step's screen is on top, INSIDE performs the step and further
 * ones that share the screen, and LEAVING taps the close button until the screen is gone. m_Time
 * measures the whole visit and limits it, while m_Settle spaces the taps so that screens can
 * react.
 */
#include "game/upgrade_route.h"

#include "board/big_gun.h"
#include "board/player.h"
#include "config/character_info.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "ui/gui_manager.h"
#include "ui/panel_ingame.h"
#include "ui/popup_boost_offer.h"
#include "ui/popup_box.h"
#include "ui/popup_gun_card.h"
#include "ui/popup_upgrade_big_gun.h"
#include "ui/ui_box.h"
#include "ui/ui_canvas.h"
#include "ui/ui_gun_detail.h"
#include "ui/ui_gun_selector.h"

namespace korvanta {

namespace {

using Kind = UpgradeStep::Kind;

// A popup that is current but not active counts as none, so a hidden screen does not hold up the
// route.
UICanvas* TopPopup() {
    const GUIManager* gui = GUIManager::Instance();
    UICanvas* top = gui != nullptr ? gui->GetCurrentPopup() : nullptr;
    return top != nullptr && top->gameObject().IsActiveInHierarchy() ? top : nullptr;
}

// Stores the button even when it is null; the result tells whether there is something to tap.
bool Fill(const Button* button, UpgradeRoute::Tap& tap) {
    tap.button = button;
    return button != nullptr;
}

const Button* OpenButtonOf(const PopupBox& popup, int boxType) {
    // The order must follow the box type numbers, since the type is the index: 0 common, 1 rare, 2
    // epic.
    const Ref<UIBox>* rows[] = {&popup.m_UICommonBox, &popup.m_UIRareBox, &popup.m_UIEpicBox};
    if (boxType < 0 || boxType > 2) return nullptr;
    const UIBox* row = rows[boxType]->Get();
    return row != nullptr ? row->m_ButtonOpen.Get() : nullptr;
}

const UIGunSelector* TileOf(const PopupGunCard& popup, int gunID) {
    for (std::size_t i = 0; i < popup.m_UIGunSelectorPool.Count(); ++i) {
        const UIGunSelector* tile = popup.m_UIGunSelectorPool.At(i);
        // Pool tiles without gun info are skipped.
        if (tile != nullptr && tile->m_GunInfo != nullptr && tile->m_GunInfo->id == gunID) return tile;
    }
    return nullptr;
}

}  // namespace

UIID UpgradeRoute::ScreenOf(const UpgradeStep& step) {
    switch (step.kind) {
        case Kind::FREE_DOUBLE_SPEED: return UIID::POPUP_DOUBLE_SPEED;
        case Kind::FREE_DOUBLE_GOLD: return UIID::POPUP_DOUBLE_GOLD;
        case Kind::OPEN_BOX: return UIID::POPUP_BOX;
        case Kind::WATCH_DOUBLE_SPEED: return UIID::POPUP_DOUBLE_SPEED;
        case Kind::WATCH_DOUBLE_GOLD: return UIID::POPUP_DOUBLE_GOLD;
        case Kind::WATCH_AUTO_TAP: return UIID::POPUP_AUTO_TAP;
        case Kind::RANK_UP_GUN:
        case Kind::LEVEL_UP_GUN:
        case Kind::PRESTIGE_GUN: return UIID::POPUP_GUN_CARD;
        case Kind::RANK_UP_BIG_GUN:
        case Kind::LEVEL_UP_BIG_GUN: return UIID::POPUP_UPGRADE_BIG_GUN;
        case Kind::NONE: break;
    }
    // No step to do means no popup to open; the in-game panel stands for that.
    return UIID::PANEL_INGAME;
}

bool UpgradeRoute::Start(float elapsed, bool videoDue) {
    // The wait after a dropped step runs down here, by the elapsed time the caller hands in, so it
    // lasts only as long as Start keeps being called.
    m_RetryWait -= elapsed;
    // An open popup blocks the start, since the way in lies on the HUD or the board behind it.
    if (Busy() || m_RetryWait > 0.0f || TopPopup() != nullptr) return false;
    const UpgradeStep step = UpgradePlan::Next(UpgradeSituation::FromGame(videoDue));
    if (step.kind == Kind::NONE) return false;
    m_Step = step;
    m_Phase = Phase::OPENING;
    m_Time = 0.0f;
    m_Settle = 0.0f;
    m_Acted = false;
    m_VideoDue = videoDue;
    m_Steps = 0;
    return true;
}

UpgradeRoute::Turn UpgradeRoute::Next(float elapsed, Tap& tap) {
    if (!Busy()) return Turn::IDLE;
    m_Time += elapsed;
    m_Settle += elapsed;
    UICanvas* top = TopPopup();
    if (m_Phase == Phase::OPENING) return Opening(top, tap);
    if (top == nullptr) {  // its screen has closed
        // An ordinary end without a retry wait, so the plan can start its next step at once.
        End(false);
        return Turn::IDLE;
    }
    // Checked before the time limit: a foreign popup does not end the visit by itself, but m_Time
    // keeps running beneath it.
    if (top->ID() != ScreenOf(m_Step)) {
        m_Settle = 0.0f;  // its screen opens again once the other one is answered
        return Turn::ASIDE;
    }
    // A screen whose close button does not close it is left to whoever answers popups.
    if (m_Time > kPatience + kOpenPatience) {
        End(true);
        return Turn::ASIDE;
    }
    if (m_Settle < kSettle) return Turn::WAIT;
    if (m_Time > kPatience) m_Phase = Phase::LEAVING;
    return Inside(*top, tap);
}

UpgradeRoute::Turn UpgradeRoute::Opening(const UICanvas* top, Tap& tap) {
    if (top != nullptr && top->ID() == ScreenOf(m_Step)) {
        m_Phase = Phase::INSIDE;
        m_Settle = 0.0f;
        return Turn::WAIT;
    }
    // Someone else's popup, or no way in: the popup is answered and the plan tried later.
    if (top != nullptr || m_Time > kOpenPatience || !Opener(tap)) {
        End(true);
        return Turn::IDLE;
    }
    return Turn::TAP;
}

UpgradeRoute::Turn UpgradeRoute::Inside(UICanvas& screen, Tap& tap) {
    if (m_Phase == Phase::INSIDE && m_Acted) {
        // Done here: the next step, if it is on the same screen, is done before leaving.
        // One video a visit: the next step waits for the next one.
        if (IsVideo(m_Step)) m_VideoDue = false;
        const UpgradeStep next = UpgradePlan::Next(UpgradeSituation::FromGame(m_VideoDue));
        // The count goes up only for a step on this same screen. Were kStepsPerVisit 3, m_Steps
        // would pass at 1 and 2 and fail at 3, so a visit does three steps, the first one
        // included.
        if (next.kind != Kind::NONE && ScreenOf(next) == screen.ID() && ++m_Steps < kStepsPerVisit) {
            m_Step = next;
            m_Acted = false;
        } else {
            m_Phase = Phase::LEAVING;
        }
    }
    // An action that finds no button falls through to closing, so a step that cannot be done does
    // not hold the screen.
    if (m_Phase == Phase::INSIDE && Action(screen, tap)) return Turn::TAP;
    m_Phase = Phase::LEAVING;
    // Gives the screen a full settle time before close is tapped again. Without a close button the
    // route waits here until Next drops the step.
    m_Settle = 0.0f;
    return Fill(CloseButton(screen), tap) ? Turn::TAP : Turn::WAIT;
}

// Clearing the step frees the route. A dropped step also sets the retry wait, because the plan
// would probably choose the same step again right away.
void UpgradeRoute::End(bool dropped) {
    m_Step = {};
    if (dropped) m_RetryWait = kRetryWait;
}

bool UpgradeRoute::Opener(Tap& tap) const {
    if (m_Step.kind == Kind::RANK_UP_BIG_GUN || m_Step.kind == Kind::LEVEL_UP_BIG_GUN) {
        const Player* player = GameObject::FindObjectOfType<Player>();
        const BigGun* bigGun = player != nullptr ? player->GetBigGun() : nullptr;
        if (bigGun == nullptr || !bigGun->m_ButtonUpgrade) return false;
        // The big gun's button is given as a world position with a null button, which the caller
        // projects to the screen itself.
        tap = Tap{nullptr, bigGun->m_ButtonUpgrade->transform().Position()};
        return true;
    }
    const PanelIngame* panel = GameObject::FindObjectOfType<PanelIngame>();
    if (panel == nullptr) return false;
    switch (ScreenOf(m_Step)) {
        case UIID::POPUP_DOUBLE_SPEED: return Fill(panel->m_ButtonX2GunSpeed.Get(), tap);
        case UIID::POPUP_DOUBLE_GOLD: return Fill(panel->m_ButtonX2Gold.Get(), tap);
        case UIID::POPUP_BOX: return Fill(panel->m_ButtonBox.Get(), tap);
        case UIID::POPUP_AUTO_TAP: return Fill(panel->m_ButtonAutoTap.Get(), tap);
        case UIID::POPUP_GUN_CARD: return Fill(panel->m_ButtonGunCard.Get(), tap);
        default: return false;
    }
}

// Prestige belongs here although its kind does not start with WATCH: the plan offers it only when
// a video is due.
bool UpgradeRoute::IsVideo(const UpgradeStep& step) {
    switch (step.kind) {
        case Kind::WATCH_DOUBLE_SPEED:
        case Kind::WATCH_DOUBLE_GOLD:
        case Kind::WATCH_AUTO_TAP:
        case Kind::PRESTIGE_GUN: return true;
        default: return false;
    }
}

bool UpgradeRoute::Action(UICanvas& screen, Tap& tap) {
    // Marked as done before the button is looked up; Inside then plans a new step on the next turn
    // instead of tapping this one twice.
    m_Acted = true;
    // Starts the settle clock part of the way up, so the next turn inside comes after kActionWait
    // and not after the full kSettle.
    m_Settle = kSettle - kActionWait;
    tap.video = IsVideo(m_Step);
    switch (m_Step.kind) {
        case Kind::WATCH_DOUBLE_SPEED:
        case Kind::WATCH_DOUBLE_GOLD:
        case Kind::WATCH_AUTO_TAP: return Fill(NamedButton(screen, "ButtonWatch"), tap);
        case Kind::FREE_DOUBLE_SPEED:
        case Kind::FREE_DOUBLE_GOLD: {
            const auto* popup = dynamic_cast<const PopupBoostOffer*>(&screen);
            return popup != nullptr && Fill(popup->m_ButtonFree.Get(), tap);
        }
        case Kind::OPEN_BOX: {
            const auto* popup = dynamic_cast<const PopupBox*>(&screen);
            return popup != nullptr && Fill(OpenButtonOf(*popup, m_Step.id), tap);
        }
        case Kind::RANK_UP_GUN:
        case Kind::LEVEL_UP_GUN:
        case Kind::PRESTIGE_GUN: {
            const auto* popup = dynamic_cast<const PopupGunCard*>(&screen);
            const UIGunDetail* detail = popup != nullptr ? popup->m_UIGunDetail.Get() : nullptr;
            if (detail == nullptr) return false;
            // The detail view shows another gun, so this turn only selects the right tile. With
            // m_Acted back to false, the next turn returns here and presses the real button.
            if (detail->m_GunID != m_Step.id) {  // its tile first
                m_Acted = false;
                tap.video = false;
                const UIGunSelector* tile = TileOf(*popup, m_Step.id);
                return tile != nullptr && Fill(tile->gameObject().GetComponent<Button>(), tap);
            }
            if (m_Step.kind == Kind::PRESTIGE_GUN) return Fill(detail->m_ButtonPrestige.Get(), tap);
            const bool rank = m_Step.kind == Kind::RANK_UP_GUN;
            return Fill((rank ? detail->m_ButtonUpgradeRank : detail->m_ButtonLevelUp).Get(), tap);
        }
        case Kind::RANK_UP_BIG_GUN:
        case Kind::LEVEL_UP_BIG_GUN: {
            const auto* popup = dynamic_cast<const PopupUpgradeBigGun*>(&screen);
            if (popup == nullptr) return false;
            const bool rank = m_Step.kind == Kind::RANK_UP_BIG_GUN;
            return Fill((rank ? popup->m_ButtonUpgradeRank : popup->m_ButtonUpgrade).Get(), tap);
        }
        case Kind::NONE: break;
    }
    return false;
}

// Compares the full name exactly and returns the first match, shown or not; whether it can be
// pressed is checked when the tap is made.
const Button* UpgradeRoute::NamedButton(const UICanvas& screen, std::string_view name) {
    for (const Button* button : screen.gameObject().GetComponentsInChildren<Button>()) {
        if (button->gameObject().name() == name) return button;
    }
    return nullptr;
}

const Button* UpgradeRoute::CloseButton(const UICanvas& screen) { return NamedButton(screen, "ButtonClose"); }

}  // namespace korvanta
