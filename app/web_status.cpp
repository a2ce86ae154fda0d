#include <cstdio>
#include <string>

#include "board/board.h"
#include "combat/cell.h"
#include "flow/game_manager.h"
#include "flow/loading_start.h"
#include "game/gesture_player.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/screen.h"
#include "platform/transform.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"
#include "ui/panel_ingame.h"

namespace korvanta {
namespace {

// "[x,y]": a screen point on the page, as fractions of the canvas from its upper-left corner.
std::string PagePoint(Vec2 screen) {
    char text[48];
    std::snprintf(text, sizeof text, "[%.4f,%.4f]", screen.x / Screen::Width(), 1.0f - screen.y / Screen::Height());
    return text;
}

// Where the cell is on the page; "null" for no cell.
std::string PagePoint(const Cell* cell) {
    if (cell == nullptr) return "null";
    return PagePoint(GesturePlayer::ScreenOfWorld(cell->transform().Position()));
}

// Where the panel's button that buys a package can be tapped; "null" while it cannot.
std::string BuyButtonPoint() {
    const PanelIngame* panel = GameObject::FindObjectOfType<PanelIngame>();
    const Button* button = panel != nullptr ? panel->m_ButtonBuyMore.Get() : nullptr;
    Vec2 screen;
    if (button == nullptr || !GesturePlayer::IsReachable(*button, screen)) return "null";
    return PagePoint(screen);
}

// The pieces on the cells, and the first cell that is taken (or free) as a page point.
std::string Cells(const char* name, const std::vector<Ref<Cell>>& cells, bool firstTaken) {
    int taken = 0;
    const Cell* first = nullptr;
    for (const Ref<Cell>& ref : cells) {
        const Cell* cell = ref.Get();
        if (cell == nullptr || cell->IsLocked) continue;
        taken += cell->IsTaken() ? 1 : 0;
        if (first == nullptr && cell->IsTaken() == firstTaken) first = cell;
    }
    return std::string(",\"") + name + "\":" + std::to_string(taken) + ",\"" + name + "At\":" + PagePoint(first);
}

// What the start told the player about a save that could not be read, for the page:
// null, or {"kind":"copy-loaded","copySavedAt":"2027-01-02 18:30"} or {"kind":"new-game"}.
std::string SaveNotice() {
    const ProfileManager* profiles = ProfileManager::Instance();
    if (profiles == nullptr) return "null";
    const ProfileManager::LoadNotice& notice = profiles->GetLoadNotice();
    switch (notice.kind) {
        case ProfileManager::LoadNotice::Kind::COPY_LOADED:
            return R"({"kind":"copy-loaded","copySavedAt":")" + notice.copySavedAt + R"("})";
        case ProfileManager::LoadNotice::Kind::NEW_GAME:
            return R"({"kind":"new-game"})";
        case ProfileManager::LoadNotice::Kind::NONE:
            break;
    }
    return "null";
}

}  // namespace
}  // namespace korvanta

// The page's one test hook, read by the browser test and the web figures: where the game is,
// as one line of JSON. {"started":false} until the game controller has started the game;
// then whether the loading screen still covers it, the wave, the gold, the pieces on the gun points ("guns", "gunsAt": the first free
// point) and on the waiting slots ("packages", "packagesAt": the first taken slot), and where
// the button that buys a package is ("buyAt"), and what the start told the player about a save
// that could not be read ("saveNotice", see SaveNotice).
extern "C" __attribute__((used)) const char* korvanta_web_status() {
    using namespace korvanta;
    static std::string status;
    const GameManager* game = GameManager::Instance();
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (game == nullptr || profile == nullptr || !game->IsStartGame()) {
        status = R"({"started":false})";
        return status.c_str();
    }
    const BigNumber gold = profile->GetGold();
    const bool loading = GameObject::FindObjectOfType<LoadingStart>() != nullptr;
    status = std::string(R"({"started":true,"loading":)") + (loading ? "true" : "false") + R"(,"wave":)" + std::to_string(profile->GetCurrentLevel()) + R"(,"gold":")" +
             gold.ToString() + R"(","goldMantissa":)" + std::to_string(gold.v) + R"(,"goldExponent":)" +
             std::to_string(gold.m);
    if (const Board* board = game->m_Board.Get()) {
        status += Cells("guns", board->m_GunPointCells, false) + Cells("packages", board->m_WaitingBoardCells, true);
    }
    status += ",\"buyAt\":" + BuyButtonPoint();
    status += ",\"saveNotice\":" + SaveNotice();
    status += "}";
    return status.c_str();
}
