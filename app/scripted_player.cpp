/*
 * Plays the game without a person, driven once a frame by the engine. RunPhase gives the frame to
 * the first that wants it: the tutorial, then an upgrade round in progress, then a thought when
 * the time for one has come. Think closes a popup or buys and places packages, and from time to
 * time starts an upgrade round, which UpgradeStep then carries on frame by frame through
 * m_Upgrading. Buying and upgrading learn whether a tap worked by comparing the profile before and
 * after it.
 */
#include "scripted_player.h"

#include <vector>

#include "board/base_gun.h"
#include "board/board.h"
#include "combat/cell.h"
#include "flow/game_manager.h"
#include "flow/wave_outcomes.h"
#include "platform/button.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"
#include "ui/gui_manager.h"
#include "ui/panel_ingame.h"
#include "ui/popup_gun_card.h"
#include "ui/popup_map_card.h"
#include "ui/popup_upgrade_big_gun.h"
#include "ui/ui_gun_detail.h"
#include "ui/ui_gun_selector.h"
#include "foundation/screen_request.h"
#include "foundation/screen_requests.h"
#include "ui/ui_canvas.h"

namespace korvanta {

namespace {

// Bounds on the loops of one thought, so that buys or moves that keep succeeding cannot hold up
// the frame.
constexpr int kMostBuysAThought = 8;
constexpr int kMostMovesAThought = 16;
// Every this many thoughts the player looks at what it can upgrade.
constexpr int kThoughtsBetweenUpgrades = 10;
// Held before a boss, the player tries it again after this many more waves.
constexpr int kWavesBeforeBossAgain = 2;

// Gives nullptr for a null cell, an empty cell and a cell that holds something other than a gun.
BaseGun* PieceOn(const Cell* cell) {
    return cell != nullptr ? dynamic_cast<BaseGun*>(cell->GetInTileObject()) : nullptr;
}

// References whose cell is gone are dropped, so an index in the result need not match one in refs.
std::vector<Cell*> Cells(const std::vector<Ref<Cell>>& refs) {
    std::vector<Cell*> cells;
    for (const Ref<Cell>& ref : refs) {
        if (Cell* cell = ref.Get()) cells.push_back(cell);
    }
    return cells;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer() { Engine::Instance().AddSystem(FramePhase::EveryFrame, *this); }

ScriptedPlayer::~ScriptedPlayer() = default;

void ScriptedPlayer::RunPhase(FramePhase phase) {
    if (phase != FramePhase::EveryFrame) return;
    if (m_TutorialFollower.OnFrame()) return;
    if (m_Upgrading != Upgrading::NONE) {
        UpgradeStep();
        return;
    }
    const double now = FrameClock::Instance().Time();
    if (now < m_NextThink) return;
    // Set before Think, so a thought that returns early also waits the full half second.
    m_NextThink = now + kThinkRate;
    Think();
}

void ScriptedPlayer::Think() {
    GameManager* game = GameManager::Instance();
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (game == nullptr || profile == nullptr || !game->IsStartGame()) return;
    // One popup is answered per thought, and nothing is bought or moved in a thought that did so.
    if (CloseTopPopup()) return;
    BuyPackages();
    // The counter starts at 0, so the first thought to get here starts an upgrade round. After
    // that it counts 10 down to 0, which makes every tenth such thought a round.
    if (--m_ThoughtsToUpgrade <= 0) {
        m_ThoughtsToUpgrade = kThoughtsBetweenUpgrades;
        StartUpgrades();
        return;
    }
    if (const Board* board = game->m_Board.Get()) {
        for (int i = 0; i < kMostMovesAThought && PlaceOnePackage(*board); ++i) {
        }
    }
    if (!profile->IsStuckBoss()) {
        m_HeldSince = -1;
    } else if (m_HeldSince < 0) {
        // Remembers the outcome count at the start of the hold: held at 12, the player fights the
        // boss once the count is 14.
        m_HeldSince = WaveOutcomes::Count();
    } else if (WaveOutcomes::Count() - m_HeldSince >= kWavesBeforeBossAgain) {
        // m_HeldSince is kept, so the next thought tries again if the profile still reports the
        // hold.
        game->FightBoss();
    }
}

void ScriptedPlayer::StartUpgrades() {
    GUIManager* screens = GUIManager::Instance();
    PanelIngame* panel = screens != nullptr ? screens->GetPanelIngame() : nullptr;
    if (panel == nullptr) return;
    panel->OnOpenGunCard();
    m_Upgrading = Upgrading::GUN_CARDS;
}

// Runs once a frame while m_Upgrading is set. It looks up the popup on top anew each time, since
// the screen may have closed between two frames; a popup of another type ends the round.
void ScriptedPlayer::UpgradeStep() {
    GUIManager* screens = GUIManager::Instance();
    UICanvas* top = screens != nullptr ? screens->GetCurrentPopup() : nullptr;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (m_Upgrading == Upgrading::GUN_CARDS) {
        auto* cards = dynamic_cast<PopupGunCard*>(top);
        UIGunDetail* detail = cards != nullptr ? cards->m_UIGunDetail.Get() : nullptr;
        if (detail == nullptr) {
            m_Upgrading = Upgrading::NONE;
            return;
        }
        bool kindAtCap = false;
        for (UIGunSelector* selector : cards->gameObject().GetComponentsInChildren<UIGunSelector>()) {
            cards->OnSelect(selector);
            const GunData* gun = profile != nullptr ? profile->GetGunData(detail->m_GunID) : nullptr;
            if (gun == nullptr) continue;
            // A copy, because gun points at the profile's own data, which the taps below may
            // change.
            const GunData before = *gun;
            detail->OnUpgradeRank();
            detail->OnUpgradeLevel();
            // At the level cap of its prestige the kind starts again from 1, 25 % stronger.
            if (before.IsGoodToPrestige()) detail->OnPrestige();
            // One kind that changed is enough for this frame. The next frame starts again at the
            // first selector, so the screen closes only after a pass in which no kind changed.
            if (*profile->GetGunData(detail->m_GunID) != before) return;
            kindAtCap = kindAtCap || before.level >= UIGunDetail::GetLevelCap(profile->bl);
        }
        cards->OnClose();
        m_Upgrading = Upgrading::NONE;
        // A kind held by the big gun's level: the big gun next, as its own screen offers it.
        if (kindAtCap && ScreenRequests::Send(ScreenRequest{"POPUP_UPGRADE_BIG_GUN", NoValues{}, true})) {
            m_Upgrading = Upgrading::BIG_GUN;
            // The next multiple of 5 above the present level: 7 gives 10, and 10 gives 15.
            m_BigGunGoal = (profile->bl / 5 + 1) * 5;
        }
        return;
    }
    auto* bigGun = dynamic_cast<PopupUpgradeBigGun*>(top);
    if (bigGun == nullptr || profile == nullptr) {
        m_Upgrading = Upgrading::NONE;
        return;
    }
    // Up to the level that raises the kinds' level cap, while the gold lasts.
    const int before = profile->bl;
    if (before < m_BigGunGoal) bigGun->OnUpgradeLevel();
    // The level stands still either because the goal is reached or because the tap bought nothing;
    // both end the round.
    if (profile->bl == before) {
        bigGun->OnClose();
        m_Upgrading = Upgrading::NONE;
    }
}

bool ScriptedPlayer::CloseTopPopup() const {
    GUIManager* screens = GUIManager::Instance();
    UICanvas* popup = screens != nullptr ? screens->GetCurrentPopup() : nullptr;
    if (popup == nullptr) return false;
    // A map card with code 1 is answered by its buttons, and true is returned even when neither
    // can be tapped yet, so the next thought looks again.
    if (auto* card = dynamic_cast<PopupMapCard*>(popup); card != nullptr && card->m_CommandCode == 1) {
        GoOn(*card);
    } else {
        popup->OnClose();
    }
    return true;
}

// The move to the next map has no way out but forward: the free box, then Go, each once it
// shows, as a person taps them.
void ScriptedPlayer::GoOn(PopupMapCard& card) {
    // Go is tried before the box, and one click ends the call; the box is clicked only while Go is
    // hidden or disabled.
    for (Button* button : {card.m_ButtonGo.Get(), card.m_ButtonOpenBox.Get()}) {
        if (button != nullptr && button->gameObject().IsActiveInHierarchy() && button->IsInteractableInHierarchy()) {
            button->Click();
            return;
        }
    }
}

void ScriptedPlayer::BuyPackages() const {
    GUIManager* screens = GUIManager::Instance();
    PanelIngame* panel = screens != nullptr ? screens->GetPanelIngame() : nullptr;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (panel == nullptr || profile == nullptr) return;
    for (int i = 0; i < kMostBuysAThought; ++i) {
        const BigNumber before = profile->GetGold();
        panel->OnSpawnNewGunPackage();
        // Unchanged gold is the sign that nothing was bought.
        if (profile->GetGold() == before) return;
    }
}

bool ScriptedPlayer::PlaceOnePackage(const Board& board) const {
    GameManager* game = GameManager::Instance();
    const std::vector<Cell*> slots = Cells(board.m_WaitingBoardCells);
    const std::vector<Cell*> points = Cells(board.m_GunPointCells);
    for (Cell* slot : slots) {
        // For each waiting package a merge is looked for before a free point, so that points stay
        // free for pieces with no match. Gun points are searched before the waiting cells, and the
        // package itself is skipped because its own slot is in the list.
        BaseGun* package = PieceOn(slot);
        if (package == nullptr || !package->IsReady()) continue;
        // An equal piece anywhere on the board takes it in; else the first free gun point.
        for (const std::vector<Cell*>* cells : {&points, &slots}) {
            for (Cell* cell : *cells) {
                BaseGun* other = PieceOn(cell);
                if (other != nullptr && other != package && package->IsGoodToMerge(other)) {
                    return game->GunTakeCell(package, cell);
                }
            }
        }
        for (Cell* point : points) {
            if (point->IsGoodToTake()) return game->GunTakeCell(package, point);
        }
    }
    // Ends the loop in Think: no waiting package is ready and has a place to go.
    return false;
}

}  // namespace korvanta
