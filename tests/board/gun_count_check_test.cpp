/*
 * Tests the bookkeeping that compares the pieces in play with the saved board and logs an error
 * line when they differ. The tests start from a known set of saved pieces, carry out an operation
 * or cause a fault by hand, then call CheckSavedBoard and read the outcome from the mismatch
 * counter and the log. The check and the log are state shared by the whole process, so it is reset
 * whenever a test builds a second board.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/gun_count_check.h"
#include "board/gun_take_cell.h"
#include "board/player.h"
#include "gun_fixture.h"
#include "platform/log.h"
#include "platform/process_state.h"

namespace korvanta {
namespace {

class GunCountCheckTest : public GunBoardTest {
protected:
    void SetUp() override {
        GunBoardTest::SetUp();
        // Four pieces to start from: two equal packages that can merge, and guns of kinds 3 and 5
        // on points 0 and 1. The expected counts and messages below rest on these.
        m_Profile->SetCellData(kFirstSlot, 1, 2);
        m_Profile->SetCellData(kFirstSlot + 1, 1, 2);
        m_Profile->SetCellData(0, 3, 4);
        m_Profile->SetCellData(1, 5, 1);
        GunCountCheck::SetEnabled(true);
        // Taken before StartBoard, so that CheckLoaded compares the profile as it was before
        // loading with what the board put up.
        const GunCountCheck::Pieces saved = GunCountCheck::Saved(m_Profile->GetCellData());
        StartBoard();
        // Buying a package and changing the map go through GameManager, so it needs this board and
        // manager.
        GameManager::Instance()->m_Board = m_Board;
        GameManager::Instance()->m_GunPackManager = m_Manager;
        GunCountCheck::CheckLoaded(saved);
    }

    // The gun count lines logged so far.
    static std::vector<std::string> Complaints() {
        std::vector<std::string> lines;
        for (const std::string& line : Log::RecentLines()) {
            // The prefix has to match the log's format to the letter, spaces included. If either
            // changes alone, this returns nothing and the checks for no complaints pass without
            // testing anything.
            if (line.starts_with("Erro  gun count")) lines.push_back(line);
        }
        return lines;
    }

    // A new board as SetUp makes it, after putting everything back.
    void Fresh() {
        // The framework has already called SetUp and will call TearDown at the end, so this order
        // keeps the two paired. The reset between them stops mismatches and log lines of one case
        // from reaching the next.
        TearDown();
        ResetAllProcessState();
        SetUp();
    }

    void Recycle(int cellId) {
        Player* player = GameObject::Create("Player")->AddComponent<Player>();
        player->Drag(PieceOn(cellId));
        player->RecycleGun();
    }
};

TEST_F(GunCountCheckTest, EveryOperationOfPlayKeepsTheCountWithoutAComplaint) {
    struct Case {
        const char* name;
        std::function<void()> operation;
        // Counted from the four pieces of SetUp: a merge turns two into one and leaves 3, a swap
        // leaves 4, a purchase makes 5.
        int piecesAfter;
    };
    // The operations look up their cells and pieces when they run, not when the table is built,
    // because Fresh replaces the board before each case.
    const std::vector<Case> cases{
        {"merge of two packages", [this] { GunTakeCell(*PieceOn(kFirstSlot), CellOf(kFirstSlot + 1)); }, 3},
        {"a package placed on a gun point", [this] { GunTakeCell(*PieceOn(kFirstSlot), CellOf(4)); }, 4},
        {"a gun swapped with a package", [this] { GunTakeCell(*PieceOn(0), CellOf(kFirstSlot)); }, 4},
        {"a gun moved to a free slot", [this] { GunTakeCell(*PieceOn(1), CellOf(kFirstSlot + 4)); }, 4},
        {"a recycled gun", [this] { Recycle(0); }, 3},
        {"a bought package", [] { GameManager::Instance()->SpawnGunPackageToWaitingBoard(); }, 5},
        {"a map change",
         [this] {
             m_Profile->wave = 21;
             GameManager::Instance()->ReloadBoardNextMap();
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.operation();
        EXPECT_EQ(GunCountCheck::InPlay().size(), static_cast<std::size_t>(c.piecesAfter));
        GunCountCheck::CheckSavedBoard("at the end");
        EXPECT_EQ(GunCountCheck::Mismatches(), 0);
        EXPECT_EQ(Complaints(), std::vector<std::string>{});
    }
}

TEST_F(GunCountCheckTest, APieceThatAppearsOrVanishesOnItsOwnIsOneErrorLine) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        const char* complaint;
    };
    const std::vector<Case> cases{
        {"a merge that keeps both pieces",
         [] {
             // Announces a merge of two level 2 pieces that nobody carries out. The count then
             // expects one level 3 piece in their place, so the level 3 is reported as lost and
             // both level 2 pieces as gained.
             GunCountCheck::Scope check("merge");
             check.Merges(1, 2);
         },
         "Erro  gun count after merge: lost gun 1 level 3; gained gun 1 level 2, gun 1 level 2"},
        {"a piece leaving the board without its saved entry",
         [this] { PieceOn(kFirstSlot)->DeactiveNoSave(); },
         "Erro  gun count at the end: the saved board differs from the cells (4 saved, 3 on the board): missing "
         "nothing; extra gun 1 level 2"},
        {"a saved entry dropped under a piece",
         [this] { m_Profile->ClearCellData(0); },
         "Erro  gun count at the end: the saved board differs from the cells (3 saved, 4 on the board): missing "
         "gun 3 level 4; extra nothing"},
        {"a cell that forgets its piece",
         [this] { CellOf(1)->ClearCell(); },
         "Erro  gun count at the end: pieces off their cells: gun 5 level 1; cells with no piece: nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.fault();
        GunCountCheck::CheckSavedBoard("at the end");
        const std::vector<std::string> complaints = Complaints();
        // Stops the test here, since front() on an empty vector is undefined.
        ASSERT_FALSE(complaints.empty());
        EXPECT_EQ(complaints.front(), c.complaint);
    }
}

TEST_F(GunCountCheckTest, ASavedGunTheBoardCannotPutBackIsReportedAsLostAtLoading) {
    // The board of SetUp is undone and the base SetUp called directly, which leaves out the four
    // usual pieces. The steps that SetUp adds are therefore repeated below by hand.
    TearDown();
    ResetAllProcessState();
    GunBoardTest::SetUp();
    m_Profile->SetCellData(0, 3, 4);
    m_Profile->SetCellData(kFirstSlot, 99, 2);  // a gun kind the player does not own
    GunCountCheck::SetEnabled(true);
    const GunCountCheck::Pieces saved = GunCountCheck::Saved(m_Profile->GetCellData());
    StartBoard();
    GunCountCheck::CheckLoaded(saved);
    const std::vector<std::string> complaints = Complaints();
    ASSERT_FALSE(complaints.empty());
    EXPECT_EQ(complaints.front(), "Erro  gun count after loading the saved board: lost gun 99 level 2; gained nothing");
}

TEST_F(GunCountCheckTest, OffItLooksAtNothing) {
    GunCountCheck::SetEnabled(false);
    // The dropped entry and the unperformed merge are both faults that the table above shows being
    // reported while the check is on.
    m_Profile->ClearCellData(0);
    GunCountCheck::CheckSavedBoard("at the end");
    {
        GunCountCheck::Scope check("merge");
        check.Merges(1, 2);
    }
    EXPECT_EQ(GunCountCheck::Mismatches(), 0);
}

}  // namespace
}  // namespace korvanta
