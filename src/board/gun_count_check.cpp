/*
 * Checks that guns are neither lost nor gained by comparing collections of kind and level.
 * CheckLoaded has to run first with the check enabled, as it marks the board as in play and scopes
 * opened before that do nothing. A Scope then notes the pieces at its start, is told of the
 * intended changes and compares when it ends. The end of the outermost one also compares the cells
 * with the saved board. Differences are counted and logged, and nothing is repaired.
 */
#include "board/gun_count_check.h"

#include <algorithm>
#include <iterator>

#include "board/base_gun.h"
#include "board/board.h"
#include "board/board_profile.h"
#include "combat/cell.h"
#include "board/gun_package_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "profile/player_profile.h"

namespace korvanta {
namespace {

struct CheckState {
    bool enabled = false;
    bool boardInPlay = false;
    // Number of active scopes now open; the saved board is compared only when it is back at 0,
    // since inside an outer operation cells and profile may be halfway through a change.
    int depth = 0;
    int mismatches = 0;
};

CheckState& CheckStore() {
    static CheckState state;
    // Registered once, on first use. The reset restores the defaults, which also turns the check
    // off.
    static const bool registered = (RegisterProcessReset([] { state = CheckState{}; }), true);
    (void)registered;
    return state;
}

// "gun 2 level 3" for every piece, comma-separated; "nothing" for none.
std::string Describe(const GunCountCheck::Pieces& pieces) {
    std::string text;
    for (const auto& [gunID, level] : pieces) {
        text += (text.empty() ? "" : ", ") + std::string("gun ") + std::to_string(gunID) + " level " +
                std::to_string(level);
    }
    return text.empty() ? "nothing" : text;
}

GunCountCheck::Pieces Without(const GunCountCheck::Pieces& from, const GunCountCheck::Pieces& taken) {
    GunCountCheck::Pieces rest;
    // Both inputs have to be sorted the same way, which the collections' own order provides. With
    // A and B before and B and C after, before without after gives the lost A, and after without
    // before gives the gained C.
    std::set_difference(from.begin(), from.end(), taken.begin(), taken.end(), std::inserter(rest, rest.end()));
    return rest;
}

// What stands on the board's gun cells, by cell id.
std::map<int, CellData> OnCells() {
    std::map<int, CellData> cells;
    const Board* board = GameObject::FindObjectOfType<Board>();
    if (board == nullptr) return cells;
    for (const auto* list : {&board->m_GunPointCells, &board->m_WaitingBoardCells}) {
        for (const Ref<Cell>& ref : *list) {
            const Cell* cell = ref.Get();
            // The cast gives null for an empty cell and for an occupant that is not a gun or
            // package, so both are left out.
            const auto* piece = cell != nullptr ? dynamic_cast<const BaseGun*>(cell->GetInTileObject()) : nullptr;
            // Built from the piece as it is now and keyed by its cell, in the same form as the
            // profile's map, so that the two can be compared directly.
            if (piece != nullptr) cells[cell->id] = CellData{cell->id, piece->m_GunID, piece->GetLevel()};
        }
    }
    return cells;
}

std::vector<CellData> Waiting() {
    const Board* board = GameObject::FindObjectOfType<Board>();
    return board != nullptr ? board->PendingCellData() : std::vector<CellData>{};
}

}  // namespace

void GunCountCheck::SetEnabled(bool enabled) { CheckStore().enabled = enabled; }

bool GunCountCheck::IsEnabled() { return CheckStore().enabled; }

bool GunCountCheck::IsBoardInPlay() { return CheckStore().enabled && CheckStore().boardInPlay; }

int GunCountCheck::Mismatches() { return CheckStore().mismatches; }

void GunCountCheck::ResetForTests() { CheckStore() = CheckState{}; }

GunCountCheck::Pieces GunCountCheck::InPlay() {
    Pieces pieces;
    if (const GunPackageManager* manager = GunPackageManager::Instance()) {
        for (const auto* list : {&manager->m_GunPackages, &manager->m_Guns}) {
            for (const Ref<BaseGun>& ref : *list) {
                if (const BaseGun* piece = ref.Get()) pieces.emplace(piece->m_GunID, piece->GetLevel());
            }
        }
    }
    // Guns waiting for a slot count as in play, so moving one from the queue onto the board leaves
    // the total unchanged.
    for (const CellData& entry : Waiting()) pieces.emplace(entry.gunID, entry.level);
    return pieces;
}

GunCountCheck::Pieces GunCountCheck::Saved(const std::map<int, CellData>& board) {
    Pieces pieces;
    for (const auto& [id, entry] : board) pieces.emplace(entry.gunID, entry.level);
    return pieces;
}

void GunCountCheck::CheckLoaded(const Pieces& saved) {
    CheckState& state = CheckStore();
    if (!state.enabled) return;
    const Pieces inPlay = InPlay();
    // Only kind and level are compared here, so a saved gun that was moved to another cell does
    // not count as lost.
    if (inPlay != saved) {
        Report("after loading the saved board: lost " + Describe(Without(saved, inPlay)) + "; gained " +
               Describe(Without(inPlay, saved)));
    }
    // Set even after a mismatch, and before the next call, which would return at once without it.
    state.boardInPlay = true;
    CheckSavedBoard("after loading the saved board");
}

void GunCountCheck::CheckSavedBoard(const std::string& moment) {
    if (!IsBoardInPlay()) return;
    const PlayerProfile* profile = BoardProfile::Get();
    if (profile == nullptr) return;
    std::map<int, CellData> expected = OnCells();
    const Pieces inPlay = InPlay();
    Pieces placed = Saved(expected);
    for (const CellData& entry : Waiting()) {
        placed.emplace(entry.gunID, entry.level);
        // A waiting gun is expected under its old cell id, where its entry is still saved. If
        // another piece now stands on that cell, emplace keeps that piece's entry.
        expected.emplace(entry.id, entry);
    }
    // Compares the manager's lists with the cells, both ways: a piece that stands nowhere and a
    // cell whose piece the manager doesn't list are both reported.
    if (placed != inPlay) {
        Report(moment + ": pieces off their cells: " + Describe(Without(inPlay, placed)) + "; cells with no piece: " +
               Describe(Without(placed, inPlay)));
    }
    const std::map<int, CellData>& saved = profile->GetCellData();
    // This comparison includes the cell ids. A gun saved under cell 5 but standing on cell 6 is
    // reported although missing and extra both read "nothing", because those two lists leave the
    // cell out.
    if (saved != expected) {
        const Pieces savedPieces = Saved(saved);
        const Pieces expectedPieces = Saved(expected);
        Report(moment + ": the saved board differs from the cells (" + std::to_string(saved.size()) + " saved, " +
               std::to_string(expected.size()) + " on the board): missing " +
               Describe(Without(expectedPieces, savedPieces)) + "; extra " + Describe(Without(savedPieces, expectedPieces)));
    }
}

void GunCountCheck::Report(const std::string& what) {
    ++CheckStore().mismatches;
    Log::Write("Erro  gun count " + what);
}

GunCountCheck::Scope::Scope(std::string operation) : m_Operation(std::move(operation)) {
    // Decided once, at the start: a scope opened before the board is in play has no starting count
    // and stays inactive to its end.
    if (!IsBoardInPlay()) return;
    m_Active = true;
    ++CheckStore().depth;
    m_Expected = InPlay();
}

GunCountCheck::Scope::~Scope() {
    if (!m_Active) return;
    CheckState& state = CheckStore();
    // Lowered before the check below, so that the outermost scope sees 0.
    --state.depth;
    const Pieces after = InPlay();
    if (after != m_Expected) {
        Report("after " + m_Operation + ": lost " + Describe(Without(m_Expected, after)) + "; gained " +
               Describe(Without(after, m_Expected)));
    }
    if (state.depth == 0) CheckSavedBoard("after " + m_Operation);
}

// Changes only this scope's own expectation. With nested scopes the outer one has to be told of
// the change as well, or it reports a difference.
void GunCountCheck::Scope::Adds(int gunID, int level) {
    if (m_Active) m_Expected.emplace(gunID, level);
}

void GunCountCheck::Scope::Removes(int gunID, int level) {
    if (!m_Active) return;
    const auto it = m_Expected.find({gunID, level});
    // Erases by position, so one piece goes and not all equal ones. A piece that was not expected
    // is ignored here, and the comparison at the end shows the difference.
    if (it != m_Expected.end()) m_Expected.erase(it);
}

// Two equal pieces go and one a level higher comes: two of gun 2 at level 3 become one at level 4.
void GunCountCheck::Scope::Merges(int gunID, int level) {
    Removes(gunID, level);
    Removes(gunID, level);
    Adds(gunID, level + 1);
}

}  // namespace korvanta
