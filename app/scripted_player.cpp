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
#include "ui/popup_map_card.h"
#include "ui/ui_canvas.h"

namespace korvanta {

namespace {

constexpr int kMostBuysAThought = 8;
constexpr int kMostMovesAThought = 16;
// Held before a boss, the player tries it again after this many more waves.
constexpr int kWavesBeforeBossAgain = 2;

BaseGun* PieceOn(const Cell* cell) {
    return cell != nullptr ? dynamic_cast<BaseGun*>(cell->GetInTileObject()) : nullptr;
}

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
    const double now = FrameClock::Instance().Time();
    if (now < m_NextThink) return;
    m_NextThink = now + kThinkRate;
    Think();
}

void ScriptedPlayer::Think() {
    GameManager* game = GameManager::Instance();
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (game == nullptr || profile == nullptr || !game->IsStartGame()) return;
    if (CloseTopPopup()) return;
    BuyPackages();
    if (const Board* board = game->m_Board.Get()) {
        for (int i = 0; i < kMostMovesAThought && PlaceOnePackage(*board); ++i) {
        }
    }
    if (!profile->IsStuckBoss()) {
        m_HeldSince = -1;
    } else if (m_HeldSince < 0) {
        m_HeldSince = WaveOutcomes::Count();
    } else if (WaveOutcomes::Count() - m_HeldSince >= kWavesBeforeBossAgain) {
        game->FightBoss();
    }
}

bool ScriptedPlayer::CloseTopPopup() const {
    GUIManager* screens = GUIManager::Instance();
    UICanvas* popup = screens != nullptr ? screens->GetCurrentPopup() : nullptr;
    if (popup == nullptr) return false;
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
        if (profile->GetGold() == before) return;
    }
}

bool ScriptedPlayer::PlaceOnePackage(const Board& board) const {
    GameManager* game = GameManager::Instance();
    const std::vector<Cell*> slots = Cells(board.m_WaitingBoardCells);
    const std::vector<Cell*> points = Cells(board.m_GunPointCells);
    for (Cell* slot : slots) {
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
    return false;
}

}  // namespace korvanta
