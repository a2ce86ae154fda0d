#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "profile/cell_data.h"

namespace korvanta {

// A check for long runs (--check-guns): no gun appears or vanishes on its own. Around every
// operation that moves pieces (buying, placing, swapping, merging, recycling, a map change,
// loading the saved board) it compares the pieces in play before and after with what the
// operation should have done, and once the operation is over, the pieces with the cells they
// stand on and with the profile's saved board. A mismatch is one "Erro  gun count" line in
// the log. Off, it costs nothing.
class GunCountCheck {
public:
    // Gun kind and level of every piece.
    using Pieces = std::multiset<std::pair<int, int>>;

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // The pieces in play: the gun manager's guns and packages, and the saved pieces still
    // waiting for a free slot.
    static Pieces InPlay();
    // The pieces of a saved board.
    static Pieces Saved(const std::map<int, CellData>& board);
    // After the saved board is put on the cells: the pieces in play must be the saved ones.
    // From then on the board is in play and its saved copy is checked.
    static void CheckLoaded(const Pieces& saved);
    // The pieces in play stand each on its own cell, and the profile's saved board holds
    // exactly them; nothing while no board is in play. The moment names the log line.
    static void CheckSavedBoard(const std::string& moment);
    // Whether the pieces of the board are in play (loaded and not yet taken down).
    static bool IsBoardInPlay();

    // The mismatches logged since the start.
    static int Mismatches();

    static void ResetForTests();

    // One operation: the pieces before it, changed as it should change them, must be the
    // pieces after it. Operations run inside one another (a swap places both pieces); the
    // saved board is checked when the outermost ends.
    class Scope {
    public:
        explicit Scope(std::string operation);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        void Adds(int gunID, int level);
        void Removes(int gunID, int level);
        // Two pieces of the kind and level become one a level up.
        void Merges(int gunID, int level);

    private:
        std::string m_Operation;
        bool m_Active = false;
        Pieces m_Expected;
    };

private:
    static void Report(const std::string& what);
};

}  // namespace korvanta
