#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "board/big_gun.h"
#include "board/map.h"
#include "board/player.h"
#include "combat/weapon_part.h"
#include "platform/sprite_renderer.h"
#include "gun_fixture.h"

namespace korvanta {
namespace {

using Board_ = std::map<int, std::string>;

class SavedBoardTest : public GunBoardTest {
protected:
    // What a restart does: the pieces leave without touching the profile, a new layout is
    // created and the saved guns are put back.
    void Restart() {
        m_Manager->RecallAllGun();
        m_Board->ReloadBoard();
        m_Board->ReloadGunBoardData(m_Profile->GetCellData());
    }
    void Save(int id, int gunID, int level) { m_Profile->SetCellData(id, gunID, level); }
    int PieceCount() const { return static_cast<int>(m_Manager->m_Guns.size() + m_Manager->m_GunPackages.size()); }
};

TEST_F(SavedBoardTest, SavedGunsComeBackOnTheirCellsAndStayThereAcrossAMapChange) {
    Save(0, 1, 3);
    Save(5, 4, 7);
    Save(kFirstSlot, 2, 2);
    Save(kFirstSlot + 7, 6, 9);  // a slot locked at level 1: the saved gun still goes there
    StartBoard();
    const Board_ expected{{0, "1/3G"}, {5, "4/7G"}, {kFirstSlot, "2/2P"}, {kFirstSlot + 7, "6/9P"}};
    EXPECT_EQ(OnBoard(), expected);
    EXPECT_TRUE(CellOf(kFirstSlot + 7)->IsLocked);
    EXPECT_EQ(m_Manager->m_BigGun->GetCurrentCell(), CellOf(kBigGunCell));

    // A map change: the pieces are recalled, the next world's layout comes, the same ids.
    const Board_ saved = Saved();
    BigGun* bigGun = m_Manager->m_BigGun.Get();
    m_Profile->wave = 21;
    Restart();
    EXPECT_EQ(m_Board->m_Map->gameObject().name(), "Level_2");
    EXPECT_EQ(OnBoard(), expected);
    EXPECT_EQ(Saved(), saved);
    EXPECT_EQ(PieceCount(), 4);
    EXPECT_EQ(m_Manager->m_BigGun.Get(), bigGun);
    EXPECT_EQ(bigGun->GetCurrentCell(), CellOf(kBigGunCell));
    RunFrames(1);  // the old layout is gone at the end of the frame
    EXPECT_EQ(OnBoard(), expected);
}

TEST_F(SavedBoardTest, AMovedPieceComesBackOnItsNewCellAfterARestart) {
    StartBoard();
    Put(3, 2, 1);
    Put(2, 5, kFirstSlot + 2);
    PieceOn(1)->TakeCell(CellOf(6));
    PieceOn(kFirstSlot + 2)->TakeCell(CellOf(kFirstSlot + 3));
    Restart();
    EXPECT_EQ(OnBoard(), (Board_{{6, "3/2G"}, {kFirstSlot + 3, "2/5P"}}));
    EXPECT_EQ(Saved(), (Board_{{6, "3/2"}, {kFirstSlot + 3, "2/5"}}));
}

// A gun saved under the big gun's cell would take the first free slot; done naively, in
// map order, it takes slot 9 before the gun saved on slot 9 is placed, which then lands on
// an occupied cell (merged away, or swapped off the board). Each must keep its own piece.
TEST_F(SavedBoardTest, AGunSavedOnTheBigGunCellTakesAFreeSlotWithoutDisplacingAnother) {
    Save(kBigGunCell, 2, 4);
    Save(kFirstSlot, 2, 4);
    Save(kFirstSlot + 1, 5, 1);
    StartBoard();
    EXPECT_EQ(OnBoard(), (Board_{{kFirstSlot, "2/4P"}, {kFirstSlot + 1, "5/1P"}, {kFirstSlot + 2, "2/4P"}}));
    // Its old entry is gone, so the next start does not bring it back twice.
    EXPECT_EQ(Saved(), (Board_{{kFirstSlot, "2/4"}, {kFirstSlot + 1, "5/1"}, {kFirstSlot + 2, "2/4"}}));
    Restart();
    EXPECT_EQ(PieceCount(), 3);
    EXPECT_EQ(OnBoard(), (Board_{{kFirstSlot, "2/4P"}, {kFirstSlot + 1, "5/1P"}, {kFirstSlot + 2, "2/4P"}}));
}

TEST_F(SavedBoardTest, AGunSavedUnderAnIdTheLayoutLacksMovesToASlotOnceAndOnlyOnce) {
    Save(40, 3, 6);
    StartBoard();
    EXPECT_EQ(OnBoard(), (Board_{{kFirstSlot, "3/6P"}}));
    EXPECT_EQ(Saved(), (Board_{{kFirstSlot, "3/6"}}));
    m_Profile->wave = 41;
    Restart();
    EXPECT_EQ(OnBoard(), (Board_{{kFirstSlot, "3/6P"}}));
    EXPECT_EQ(PieceCount(), 1);
}

TEST_F(SavedBoardTest, WithNoFreeSlotTheSavedGunWaitsAndTakesTheFirstSlotThatFrees) {
    // The four slots open at level 1 are full; the other four are locked.
    for (int i = 0; i < 4; ++i) Save(kFirstSlot + i, 1, i + 1);
    Save(kBigGunCell, 4, 8);
    StartBoard();
    EXPECT_EQ(PieceCount(), 4);
    ASSERT_EQ(m_Board->PendingCellData().size(), 1u);
    // The entry is kept, so a restart with the board still full keeps it too.
    EXPECT_EQ(Saved().count(kBigGunCell), 1u);
    Restart();
    EXPECT_EQ(PieceCount(), 4);
    EXPECT_EQ(Saved().count(kBigGunCell), 1u);

    PieceOn(kFirstSlot + 2)->Deactive();  // recycled by the player
    RunFrames(1);
    EXPECT_TRUE(m_Board->PendingCellData().empty());
    EXPECT_EQ(OnBoard(), (Board_{{kFirstSlot, "1/1P"}, {kFirstSlot + 1, "1/2P"}, {kFirstSlot + 2, "4/8P"},
                                 {kFirstSlot + 3, "1/4P"}}));
    EXPECT_EQ(Saved(), (Board_{{kFirstSlot, "1/1"}, {kFirstSlot + 1, "1/2"}, {kFirstSlot + 2, "4/8"},
                               {kFirstSlot + 3, "1/4"}}));
}

// Layouts of other games may put road and decoration cells among the numbered cells.
TEST_F(SavedBoardTest, AGunSavedOnARoadOrDecorationCellOfTheNewLayoutMovesToASlot) {
    UseOwnAssets();
    std::filesystem::create_directories(m_Folder);
    for (const char* folder : {"Gun", "Ingame"}) {
        std::filesystem::copy(std::filesystem::path(KORVANTA_SOURCE_DIR) / "assets" / folder, m_Folder / folder,
                              std::filesystem::copy_options::recursive);
    }
    WriteAsset("Level/Level_1", R"({"name": "Level_1", "components": [{"type": "Map", "m_EditorWay": {"ref": "Way"},
        "m_CellTransform": {"ref": "Cells"}, "m_WaitingSlotTransform": {"ref": "Slots"}}],
      "children": [
        {"name": "Way", "components": [{"type": "EditorWayConfig", "m_Ways": [{"ref": "Cells/Road"}]}]},
        {"name": "Cells", "children": [
          {"name": "Road", "components": [{"type": "WayCell", "cellType": "START_ROAD"}]},
          {"name": "Tree", "components": [{"type": "Cell", "cellType": "NONE"}]},
          {"name": "Point", "components": [{"type": "Cell", "cellType": "GUN_POINT"}]},
          {"name": "Big", "components": [{"type": "Cell", "cellType": "BIG_GUN"}]}]},
        {"name": "Slots", "children": [
          {"name": "S0", "components": [{"type": "WaitingCell", "cellType": "WAITING_SLOT"}]},
          {"name": "S1", "components": [{"type": "WaitingCell", "cellType": "WAITING_SLOT"}]},
          {"name": "S2", "components": [{"type": "WaitingCell", "cellType": "WAITING_SLOT"}]}]}]})");
    Save(0, 1, 2);  // the road
    Save(1, 2, 2);  // the tree
    Save(2, 3, 2);  // the gun point
    StartBoard();
    EXPECT_EQ(OnBoard(), (Board_{{2, "3/2G"}, {4, "1/2P"}, {5, "2/2P"}}));
    EXPECT_EQ(Saved(), (Board_{{2, "3/2"}, {4, "1/2"}, {5, "2/2"}}));
    EXPECT_FALSE(m_Board->GetCellByID(0)->IsTaken());
    EXPECT_FALSE(m_Board->GetCellByID(1)->IsTaken());
}

}  // namespace
}  // namespace korvanta

namespace korvanta {
namespace {

TEST_F(SavedBoardTest, TheBigGunComesAtTheSavedLevelAndRankOnItsCellAndGoesToThePlayer) {
    Player* player = GameObject::Create("Player")->AddComponent<Player>();
    m_Profile->bl = 12;
    m_Profile->bb.rank = 3;
    StartBoard();
    BigGun* bigGun = m_Manager->m_BigGun.Get();
    ASSERT_NE(bigGun, nullptr);
    EXPECT_EQ(player->GetBigGun(), bigGun);
    EXPECT_EQ(bigGun->GetLevel(), 12);
    EXPECT_EQ(bigGun->GetRank(), 3);
    EXPECT_EQ(bigGun->GetIngameType(), IngameType::BIG_GUN);
    ASSERT_EQ(bigGun->m_MainParts.size(), 1u);
    EXPECT_EQ(bigGun->m_MainParts[0]->m_Level, 12);
    EXPECT_EQ(bigGun->GetCurrentCell(), CellOf(kBigGunCell));
    EXPECT_EQ(CellOf(kBigGunCell)->GetInTileObject(), bigGun);
}

}  // namespace
}  // namespace korvanta

namespace korvanta {
namespace {

TEST_F(SavedBoardTest, ABigGunRankAboveItsPicturesShowsTheHighestOne) {
    m_Profile->bb.rank = 8;
    StartBoard();
    BigGun* bigGun = m_Manager->m_BigGun.Get();
    ASSERT_NE(bigGun, nullptr);
    EXPECT_EQ(bigGun->GetRank(), 8);
    ASSERT_NE(bigGun->m_BowBase.Get(), nullptr);
    EXPECT_EQ(bigGun->m_BowBase->Sprite(), "bigun/bigun_base_5");
    ASSERT_NE(bigGun->m_ImageBow.Get(), nullptr);
    EXPECT_EQ(bigGun->m_ImageBow->Sprite(), "bigun/bigun_barrel_5");
}

}  // namespace
}  // namespace korvanta
