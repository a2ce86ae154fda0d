/*
 * Plays the player's hand through simulated touches: cell positions are turned into screen points,
 * then pressed, moved and released with frames in between so that the player can react. A press on
 * a piece picks it up and a press on open board fires the big gun, so the tests watch the board,
 * the saved profile, the hand's state and the number of shots together. StartGame has to run
 * before the touches mean anything, and each test leaves the hand either empty or checks why it is
 * not.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/base_gun.h"
#include "board/way_cell.h"
#include "platform/box_collider_2d.h"
#include "platform/renderer.h"
#include "platform/transform.h"
#include "player_fixture.h"

namespace korvanta {
namespace {

// A started hand on the shipped board of world 1 at level 1: gun points 0-7, waiting slots
// 9-12 open and 13-16 locked.
class PlayerDragTest : public PlayerBoardTest {
protected:
    void SetUp() override {
        PlayerBoardTest::SetUp();
        StartBoard();
        // The board's own big gun is remembered before it is replaced, because a test below
        // examines it. The player then gets the fixture's m_BigGun, whose m_Shots the tests count.
        m_BoardBigGun = m_Player->GetBigGun();
        m_Player->SetBigGun(m_BigGun);
        m_Player->StartGame();
    }

    BigGun* m_BoardBigGun = nullptr;

    Vec2 PosOf(int cellId) const { return CellOf(cellId)->transform().Position(); }
    void DragCells(int from, int to) { DragWorld(PosOf(from), PosOf(to)); }

    // Every piece of the gun manager stands on a cell of its own that names it, at the
    // cell's position, ready to be picked up again.
    void ExpectEveryPieceOnItsCell(const std::string& what) const {
        // Maps each cell to the piece found on it; a second insertion for the same cell fails,
        // which exposes two pieces sharing one.
        std::map<const Cell*, const BaseGun*> taken;
        for (const auto* list : {&m_Manager->m_GunPackages, &m_Manager->m_Guns}) {
            for (const Ref<BaseGun>& ref : *list) {
                const BaseGun* piece = ref.Get();
                // Pieces taken out of play can still be in the lists, and they have no cell to be
                // checked against.
                if (piece == nullptr || piece->IsDeactive()) continue;
                const Cell* cell = piece->GetCurrentCell();
                // Stops this helper before the null cell is used; the calling test goes on.
                ASSERT_NE(cell, nullptr) << what;
                EXPECT_EQ(cell->GetInTileObject(), piece) << what;
                EXPECT_TRUE(taken.emplace(cell, piece).second) << what << ": two pieces on cell " << cell->id;
                EXPECT_EQ(piece->transform().Position(), cell->transform().Position()) << what;
                // A piece with a level-up effect may still be waiting for its merge animation, so
                // it is excused from being ready.
                EXPECT_TRUE(piece->IsReady() || piece->m_GunLevelUpFx.Get() != nullptr) << what;
            }
        }
    }
};

TEST_F(PlayerDragTest, TheBoardHandsItsBigGunToTheHand) {
    ASSERT_NE(m_BoardBigGun, nullptr);
    EXPECT_EQ(m_BoardBigGun, m_Manager->m_BigGun.Get());
    EXPECT_EQ(m_BoardBigGun->GetCurrentCell(), CellOf(kBigGunCell));
    EXPECT_EQ(CellOf(kBigGunCell)->GetInTileObject(), m_BoardBigGun);
    EXPECT_EQ(m_BoardBigGun->GetLevel(), m_Profile->bl);
    EXPECT_FALSE(m_BoardBigGun->IsMovable());
    EXPECT_EQ(m_BoardBigGun->m_MainParts.size(), 1u) << "its weapon comes with its template";
}

TEST_F(PlayerDragTest, DropsPlaceMergeSwapOrReturnThePiece) {
    // The drag starts from slot 9 in each case, so "before" has a piece there, and any second
    // piece lies on the target.
    struct Case {
        const char* what;
        int target;                             // cell id, or -1 for the road
        std::map<int, std::string> before;      // cell: gun/level, put as packages
        std::map<int, std::string> after;       // what stands on the board
    };
    const std::vector<Case> cases = {
        {"onto an empty gun point it becomes a gun", 0, {{9, "1/2"}}, {{0, "1/2G"}}},
        {"onto an equal gun it merges", 0, {{9, "1/2"}, {0, "1/2"}}, {{0, "1/3G"}}},
        {"onto an equal package it merges", 10, {{9, "1/2"}, {10, "1/2"}}, {{10, "1/3P"}}},
        {"onto another gun they swap", 0, {{9, "1/2"}, {0, "2/1"}}, {{0, "1/2G"}, {9, "2/1P"}}},
        {"onto a gun of the same kind and another level they swap", 0, {{9, "1/2"}, {0, "1/4"}},
         {{0, "1/2G"}, {9, "1/4P"}}},
        {"onto an empty open slot it moves", 11, {{9, "1/2"}}, {{11, "1/2P"}}},
        {"onto its own slot it stays", 9, {{9, "1/2"}}, {{9, "1/2P"}}},
        {"onto a locked slot it goes back", 13, {{9, "1/2"}}, {{9, "1/2P"}}},
        {"onto the road it goes back", -1, {{9, "1/2"}}, {{9, "1/2P"}}},
    };
    for (const Case& c : cases) {
        m_Manager->RecallAllGun();
        const std::map<int, CellData> saved = m_Profile->GetCellData();
        // Walks the copy made above, because entries are removed from the profile on the way.
        for (const auto& entry : saved) m_Profile->ClearCellData(entry.first);
        for (const auto& [cell, piece] : c.before) {
            // "1/2" is cut at the slash into kind 1 and level 2.
            const auto slash = piece.find('/');
            Put(std::stoi(piece.substr(0, slash)), std::stoi(piece.substr(slash + 1)), cell);
        }
        // The road cells are not given by number here, so -1 picks one of the board's way cells.
        const Vec2 target = c.target >= 0 ? PosOf(c.target) : m_Board->m_Ways[3]->transform().Position();
        DragWorld(PosOf(9), target);
        Frame(60);  // the merge animation ends
        EXPECT_EQ(OnBoard(), c.after) << c.what;
        std::map<int, std::string> expectSaved;
        // Drops the last letter, since the profile does not record the form: "1/2G" on the board
        // is "1/2" when saved.
        for (const auto& [cell, shown] : c.after) expectSaved[cell] = shown.substr(0, shown.size() - 1);
        EXPECT_EQ(Saved(), expectSaved) << c.what;
        EXPECT_EQ(m_Player->GetPlayerState(), PlayerState::FREE_HAND) << c.what;
        EXPECT_EQ(m_Player->GetInHandObject(), nullptr) << c.what;
        EXPECT_EQ(m_BigGun->m_Shots, 0) << c.what << ": a press on a piece is no shot";
        ExpectEveryPieceOnItsCell(c.what);
    }
}

TEST_F(PlayerDragTest, GunBackToAWaitingSlotBecomesAPackage) {
    Put(3, 2, 4);
    // Slot 12 is the last open one at this level.
    DragCells(4, 12);
    EXPECT_EQ(OnBoard(), (std::map<int, std::string>{{12, "3/2P"}}));
    EXPECT_EQ(Saved(), (std::map<int, std::string>{{12, "3/2"}}));
    ExpectEveryPieceOnItsCell("gun to slot");
}

TEST_F(PlayerDragTest, HeldPieceFollowsTheFingerAboveTheBoardAndIsLeftAloneByAutoMerge) {
    BaseGun* package = Put(1, 2, 9);
    Put(1, 2, 10);
    m_Profile->wave = 6;  // automatic merging of equal packages is on
    const Vec2 held = PosOf(9) + Vec2{0.4f, 1.5f};
    Input::Instance().PressAt(ScreenOf(PosOf(9)));
    Frame();
    Input::Instance().MoveTo(ScreenOf(held));
    // A full second with an equal package lying in slot 10 gives automatic merging every chance to
    // take the held piece, which it must not do.
    Frame(60);
    EXPECT_EQ(m_Player->GetPlayerState(), PlayerState::BUSY);
    EXPECT_EQ(m_Player->GetInHandObject(), package);
    EXPECT_NEAR(package->transform().Position().x, held.x, 1e-3);
    EXPECT_NEAR(package->transform().Position().y, held.y, 1e-3);
    EXPECT_FALSE(package->IsReady());
    // While held, the piece is drawn on the "UI" layer so that the board cannot cover it; after
    // the release it has to get its own layer back.
    for (const Renderer* renderer : package->gameObject().GetComponentsInChildren<Renderer>(true)) {
        EXPECT_EQ(renderer->m_SortingLayer, "UI");
    }
    EXPECT_EQ(OnBoard(), (std::map<int, std::string>{{9, "1/2P"}, {10, "1/2P"}})) << "no merge while held";

    Input::Instance().ReleaseAt(ScreenOf(held));  // over open ground: back to its slot
    // A single frame is enough to send the piece home. Its place and layer are checked now, before
    // the longer run below lets it merge.
    Frame();
    EXPECT_EQ(package->transform().Position(), PosOf(9));
    for (const Renderer* renderer : package->gameObject().GetComponentsInChildren<Renderer>(true)) {
        EXPECT_EQ(renderer->m_SortingLayer, "GunPackage");
    }
    Frame(60);
    // The merged piece stays in slot 9, whose package was spawned first.
    EXPECT_EQ(OnBoard(), (std::map<int, std::string>{{9, "1/3P"}})) << "merged by itself once let go";
}

TEST_F(PlayerDragTest, RecycleAreaRemovesThePieceAndPaysNothing) {
    // The HUD's recycle target, a collider on the "Recycle" layer, shown only while a piece
    // is held.
    GameObject* recycle = GameObject::Create("Recycle");
    Panel().m_Recycle = recycle;
    recycle->SetLayer(7);
    recycle->AddComponent<BoxCollider2D>()->SetSize({1.0f, 1.0f});
    recycle->transform().SetPosition({2.0f, -4.5f});
    Put(2, 3, 4);
    // Remembered to show that recycling leaves the player's gold as it was.
    const BigNumber gold = m_Profile->GetGold();

    // The recycle object was made after the hand had started, so the state is set once more to
    // hide it.
    m_Player->SetPlayerState(PlayerState::FREE_HAND);
    EXPECT_FALSE(recycle->IsActiveSelf());
    Input::Instance().PressAt(ScreenOf(PosOf(4)));
    Frame();
    EXPECT_TRUE(recycle->IsActiveSelf()) << "shown while held";
    // The target is a square of side 1 around (2, -4.5), reaching from 1.5 to 2.5 and from -5 to
    // -4, so this point is inside it but off its centre.
    Input::Instance().MoveTo(ScreenOf({2.1f, -4.4f}));
    Frame();
    Input::Instance().ReleaseAt(ScreenOf({2.1f, -4.4f}));
    Frame();
    EXPECT_TRUE(OnBoard().empty());
    EXPECT_TRUE(Saved().empty());
    EXPECT_TRUE(m_Manager->m_Guns.empty());
    EXPECT_EQ(m_Profile->GetGold(), gold);
    EXPECT_FALSE(recycle->IsActiveSelf()) << "hidden after";
}

TEST_F(PlayerDragTest, ReleaseOverTheUserInterfaceReturnsThePiece) {
    Put(1, 1, 9);
    AddUIBlock({0, 0}, {540, 60});
    // The press lands on the piece; the release over the HUD strip does not reach the
    // gun point under it.
    const Vec2 target = PosOf(0);
    // The corner lies 20 pixels before the target on both axes and the block is 40 wide and high,
    // so gun point 0 is at its centre. Without the block this drag would turn the package into a
    // gun there.
    AddUIBlock(ScreenOf(target) - Vec2{20, 20}, {40, 40});
    DragWorld(PosOf(9), target);
    EXPECT_EQ(OnBoard(), (std::map<int, std::string>{{9, "1/1P"}}));
}

TEST_F(PlayerDragTest, PressOnAnEmptyGunPointFiresAndFightModeNeverPicksUp) {
    // Nothing stands on the point, so there is nothing to pick up and the press counts as a shot.
    Tap(ScreenOf(PosOf(0)));
    EXPECT_EQ(m_BigGun->m_Shots, 1);

    Put(1, 1, 9);
    SetFightMode(true);
    // The same drag outside fight mode would place the piece. Here the press fires once, bringing
    // the count from 1 to 2, and the package stays in its slot.
    DragCells(9, 0);
    EXPECT_EQ(m_BigGun->m_Shots, 2);
    EXPECT_EQ(m_Player->GetPlayerState(), PlayerState::FREE_HAND);
    EXPECT_EQ(OnBoard(), (std::map<int, std::string>{{9, "1/1P"}}));
}

TEST_F(PlayerDragTest, NothingMovesWhileTheInputIsLocked) {
    Put(1, 1, 9);
    // With the lock on, the press must neither lift the package nor fire, so both the state and
    // the shots are checked.
    m_Player->SetLock(true);
    DragCells(9, 0);
    EXPECT_EQ(OnBoard(), (std::map<int, std::string>{{9, "1/1P"}}));
    EXPECT_EQ(m_Player->GetPlayerState(), PlayerState::FREE_HAND);
    EXPECT_EQ(m_BigGun->m_Shots, 0);
}

TEST_F(PlayerDragTest, ASecondFingerNeitherDropsNorFires) {
    Put(1, 1, 9);
    Input& input = Input::Instance();
    input.PressAt(ScreenOf(PosOf(9)), 0);
    Frame();
    // Finger 1 taps the empty gun point 0, which would fire if the hand were free. Finger 0 is
    // holding the package, so the tap is ignored.
    input.PressAt(ScreenOf(PosOf(0)), 1);
    Frame();
    input.ReleaseAt(ScreenOf(PosOf(0)), 1);
    Frame();
    EXPECT_EQ(m_Player->GetPlayerState(), PlayerState::BUSY);
    EXPECT_EQ(m_BigGun->m_Shots, 0);
    input.MoveTo(ScreenOf(PosOf(1)), 0);
    Frame();
    // The finger that picked the piece up decides where it lands: point 1, not point 0 where the
    // other finger let go.
    input.ReleaseAt(ScreenOf(PosOf(1)), 0);
    Frame();
    EXPECT_EQ(OnBoard(), (std::map<int, std::string>{{1, "1/1G"}}));
}

TEST_F(PlayerDragTest, HintShowsAWaitingPackageStrongerThanAFiringGunOfItsKind) {
    m_Profile->wave = 10;
    BaseGun* weakGun = Put(2, 1, 0);
    BaseGun* strongPackage = Put(2, 3, 9);
    // A gun with no waiting package of its kind, so it has to stay unmarked when the hint comes.
    BaseGun* otherKind = Put(1, 1, 1);
    for (BaseGun* piece : {weakGun, strongPackage, otherKind}) ASSERT_NE(piece->m_EffectRecommend.Get(), nullptr);

    // 29 frames of half a second are 14.5 s, just short of the hint; the one frame after it
    // reaches 15 s.
    Frame(29, 0.5f);
    EXPECT_FALSE(strongPackage->m_EffectRecommend->IsActiveSelf()) << "not before 15 s";
    Frame(1, 0.5f);
    EXPECT_TRUE(weakGun->m_EffectRecommend->IsActiveSelf());
    EXPECT_TRUE(strongPackage->m_EffectRecommend->IsActiveSelf());
    EXPECT_FALSE(otherKind->m_EffectRecommend->IsActiveSelf());
}

TEST_F(PlayerDragTest, NoHintWhenNoPackageOutranksAGunOfItsKind) {
    m_Profile->wave = 10;
    BaseGun* gun = Put(2, 3, 0);
    BaseGun* package = Put(2, 3, 9);
    // Called directly, which spares the 15 s wait. Gun and package are both level 3, and an equal
    // package is no improvement.
    m_Player->CheckBestGun();
    EXPECT_FALSE(gun->m_EffectRecommend->IsActiveSelf());
    EXPECT_FALSE(package->m_EffectRecommend->IsActiveSelf());
}

}  // namespace
}  // namespace korvanta
