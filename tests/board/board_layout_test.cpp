/*
 * Builds small level layouts as JSON assets and checks what the board makes of them: cell ids, gun
 * and waiting cells, the way, and the choice of layout by level. A board reads the profile's wave
 * when it is created or reloaded, so tests set the wave first. Waiting slots also follow the
 * LevelUp event, which can unlock them while the board stands. The last tests cover missing or
 * incomplete layouts and the refusals of a merge.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board.h"
#include "combat/cell.h"
#include "board/map.h"
#include "board/waiting_cell.h"
#include "board/way_cell.h"
#include "board_fixture.h"
#include "combat/ingame_object.h"
#include "foundation/screen_request.h"
#include "foundation/screen_requests.h"
#include "foundation/event_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/transform.h"

namespace korvanta {
namespace {

// Gives one child object with a single Cell component. Name and type go into the JSON unescaped,
// so they must not contain quotes or backslashes.
std::string CellJson(const std::string& name, const std::string& type) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Cell", "cellType": ")" + type + R"("}]})";
}

// A layout of 30 board cells (one of them a second big gun cell, and a plain prop between
// them that carries no cell) and 8 waiting slots (the last two unlock at 10 and 20).
std::string ThirtyCellLayout(const std::string& name) {
    std::string cells;
    for (int i = 0; i < 30; ++i) {
        std::string type = "NONE";
        // Gives gun points at 0, 3, 6 and so on up to 27, ten in all. The indices given other
        // types below, 1, 7 and 20, are not multiples of three, so none of the ten is lost.
        if (i % 3 == 0) type = "GUN_POINT";
        if (i == 7 || i == 20) type = "BIG_GUN";
        if (i == 1) type = "ROAD";
        cells += CellJson("C" + std::to_string(i), type) + ",";
        // The prop sits between C4 and C5, so if it took an id, every cell from C5 on would be off
        // by one.
        if (i == 4) cells += R"({"name": "Prop"},)";
    }
    // Each entry ends with a comma, and the last one has to go because JSON allows none before the
    // closing bracket.
    cells.pop_back();
    std::string slots;
    for (int i = 0; i < 8; ++i) {
        // Slot 6 opens at level 10 and slot 7 at level 20. The others have an unlock level of 1
        // and are open from the start.
        const int unlock = i == 6 ? 10 : (i == 7 ? 20 : 1);
        slots += R"({"name": "S)" + std::to_string(i) +
                 R"(", "components": [{"type": "WaitingCell", "cellType": "WAITING_SLOT", "m_UnlockedLevel": )" +
                 std::to_string(unlock) + "}]},";
    }
    slots.pop_back();
    // The references name objects by their path below the layout's root, as in Way/W0, so they
    // have to match the child names written further down.
    return R"({"name": ")" + name + R"(", "components": [{"type": "Map", "m_EditorWay": {"ref": "Way"},
               "m_CellTransform": {"ref": "Cells"}, "m_WaitingSlotTransform": {"ref": "Slots"}}],
               "children": [
                 {"name": "Way", "components": [{"type": "EditorWayConfig", "m_Ways": [{"ref": "Way/W0"}, {"ref": "Way/W1"}]}],
                  "children": [{"name": "W0", "components": [{"type": "WayCell", "cellType": "START_ROAD"}]},
                               {"name": "W1", "components": [{"type": "WayCell", "cellType": "ROAD", "m_Index": 1}]}]},
                 {"name": "Cells", "children": [)" +
           cells + R"(]},
                 {"name": "Slots", "children": [)" +
           slots + "]}]}";
}

class LayoutTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Must come before the layouts are written, since it chooses the folder and removes
        // whatever was in it.
        UseOwnAssets();
        WriteAsset("Level/Level_1", ThirtyCellLayout("Level_1"));
        WriteAsset("Level/Level_2", ThirtyCellLayout("Level_2"));
    }
};

TEST_F(LayoutTest, BoardCellsComeFirstThenTheSlotsAndThePropTakesNoId) {
    Board* board = MakeBoard();
    const Map* map = board->m_Map.Get();
    ASSERT_NE(map, nullptr);
    // 30 board cells and 8 waiting slots; the prop is not counted.
    EXPECT_EQ(map->m_CellCount, 38);
    for (int i = 0; i < 30; ++i) {
        const Cell* cell = map->GetCellByID(i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->gameObject().name(), "C" + std::to_string(i));
    }
    ASSERT_EQ(board->m_WaitingBoardCells.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(board->m_WaitingBoardCells[i]->id, 30 + i);
        // The board renames the slots, which are called S0 to S7 in the layout. The leading space
        // is part of the new name.
        EXPECT_EQ(board->m_WaitingBoardCells[i]->gameObject().name(), " WaitingCell_" + std::to_string(i));
    }
    // Valid ids run from 0 to 37, so 38 is the first one past the end.
    EXPECT_EQ(map->GetCellByID(38), nullptr);
    EXPECT_EQ(map->GetCellByID(-1), nullptr);

    std::vector<int> gunPointIds;
    for (const Ref<Cell>& cell : board->m_GunPointCells) gunPointIds.push_back(cell->id);
    EXPECT_EQ(gunPointIds, (std::vector<int>{0, 3, 6, 9, 12, 15, 18, 21, 24, 27}));
    // The last big gun cell wins.
    ASSERT_NE(board->m_BigGunCell.Get(), nullptr);
    // Cells 7 and 20 are both big gun cells, and the later one is kept.
    EXPECT_EQ(board->m_BigGunCell->id, 20);
    ASSERT_EQ(board->m_Ways.size(), 2u);
    EXPECT_EQ(board->m_Ways[0]->GetCellType(), CellType::START_ROAD);
}

TEST_F(LayoutTest, TheWorldFollowsTheLevelAndTheLayoutsRepeatPastTheLast) {
    struct Case {
        int level;
        int world;
        std::string layout;
    };
    // A world spans 20 levels, so level 20 is still world 1 and level 21 starts world 2. With two
    // layouts the worlds alternate between them: level 41 is world 3 and uses Level_1 again, level
    // 61 is world 4 and uses Level_2.
    for (const Case& c : std::vector<Case>{{1, 1, "Level_1"}, {20, 1, "Level_1"}, {21, 2, "Level_2"},
                                           {40, 2, "Level_2"}, {41, 3, "Level_1"}, {61, 4, "Level_2"}}) {
        m_Profile->wave = c.level;
        Board* board = MakeBoard();
        EXPECT_EQ(board->m_World, c.world) << "level " << c.level;
        ASSERT_NE(board->m_Map.Get(), nullptr) << "level " << c.level;
        EXPECT_EQ(board->m_Map->gameObject().name(), c.layout) << "level " << c.level;
    }
}

TEST_F(LayoutTest, TheFirstLayoutStandsAQuarterUnitRightOfAReloadedOne) {
    Board* board = MakeBoard();
    GameObject* first = &board->m_Map->gameObject();
    EXPECT_FLOAT_EQ(first->transform().Position().x, 0.25f);
    m_Profile->wave = 21;
    board->ReloadBoard();
    // The old layout is only marked for destruction at this point. No frame has run since the
    // reload, so the pointer can still be read.
    EXPECT_TRUE(first->IsDestroying());
    EXPECT_EQ(board->m_Map->gameObject().name(), "Level_2");
    EXPECT_FLOAT_EQ(board->m_Map->gameObject().transform().Position().x, 0.0f);
    EXPECT_EQ(board->m_World, 2);
    EXPECT_EQ(board->m_WaitingBoardCells.size(), 8u);
    // The lists are refilled on a reload, not added to: 8 slots and 10 gun points, where appending
    // would give 16 and 20.
    EXPECT_EQ(board->m_GunPointCells.size(), 10u);
}

TEST_F(LayoutTest, ASlotOpensOnTheWinThatReachesItsLevelStaysOpenAfterALossAndLocksAgainOnRestart) {
    // One level below the unlock level of slot 6, so the slot starts locked.
    m_Profile->wave = 9;
    Board* board = MakeBoard();
    auto* slot = static_cast<WaitingCell*>(board->m_WaitingBoardCells[6].Get());
    EXPECT_TRUE(slot->IsLocked);
    EXPECT_FALSE(slot->IsGoodToTake());

    std::vector<ScreenRequest> requests;
    ScreenRequests::SetHandler([&requests](const ScreenRequest& r) {
        requests.push_back(r);
        return true;
    });
    // A win of level 8 that does not yet reach 10 leaves it locked; no popup.
    EventManager::TriggerEvent("LevelUp");
    EXPECT_TRUE(slot->IsLocked);

    m_Profile->wave = 10;  // the win of level 9
    EventManager::TriggerEvent("LevelUp");
    EXPECT_FALSE(slot->IsLocked);
    EXPECT_TRUE(slot->IsGoodToTake());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "POPUP_UNLOCKED_SLOT");
    EXPECT_FALSE(requests[0].closePrevious);
    // Slot 7 needs level 20, so the same event leaves it locked.
    EXPECT_TRUE(static_cast<WaitingCell*>(board->m_WaitingBoardCells[7].Get())->IsLocked);

    m_Profile->wave = 8;  // two losses, then a win back to 9
    m_Profile->wave = 9;
    EventManager::TriggerEvent("LevelUp");
    EXPECT_FALSE(slot->IsLocked);
    // Still one request: a slot that is already open does not bring the popup up again.
    EXPECT_EQ(requests.size(), 1u);

    // The next start creates the layout anew at level 9.
    Board* restarted = MakeBoard();
    EXPECT_TRUE(restarted->m_WaitingBoardCells[6]->IsLocked);
}

TEST_F(LayoutTest, FreeWaitingCellSkipsLockedSlotsAndTakenOnes) {
    m_Profile->wave = 1;
    Board* board = MakeBoard();
    IngameObject* piece = GameObject::Create("Piece")->AddComponent<IngameObject>();
    // Slots are handed out in order, and each has to be taken before the next is offered. Six
    // pieces fill the slots with an unlock level of 1.
    for (int i = 0; i < 6; ++i) {
        Cell* free = board->GetFreeWaitingCell();
        ASSERT_NE(free, nullptr);
        EXPECT_EQ(free, board->m_WaitingBoardCells[i].Get());
        free->TakeObject(piece);
    }
    // Slots 6 and 7 are empty but locked.
    EXPECT_EQ(board->GetFreeWaitingCell(), nullptr);
    // Emptying slot 2 makes it the first free one again, although the slots on both sides of it
    // stay taken.
    board->m_WaitingBoardCells[2]->ClearCell();
    EXPECT_EQ(board->GetFreeWaitingCell(), board->m_WaitingBoardCells[2].Get());
}

TEST_F(LayoutTest, AMissingOrBrokenLayoutLeavesAnEmptyBoardAndSaysWhich) {
    // Also deletes the two layouts that SetUp wrote, because the folder has the same name within
    // one test.
    UseOwnAssets();  // no layouts at all
    Resources::ResetForTests();
    Resources::Instance().SetRoot(m_Folder.string());
    Board* board = MakeBoard();
    EXPECT_EQ(board->m_Map.Get(), nullptr);
    // Lookups on a board without a map have to answer null, so callers need to check the result.
    EXPECT_EQ(board->GetFreeWaitingCell(), nullptr);
    EXPECT_EQ(board->GetCellByID(0), nullptr);
    EXPECT_TRUE(board->m_Ways.empty());

    // The Map component is there but refers to no cell container, so the board gets a map and the
    // log names the layout at fault.
    WriteAsset("Level/Level_1", R"({"name": "Level_1", "components": [{"type": "Map"}]})");
    Resources::ResetForTests();
    Resources::Instance().SetRoot(m_Folder.string());
    // Drops the lines of the first, missing layout, so that the last line read below belongs to
    // this load.
    Log::ResetForTests();
    Log::SetQuiet(true);
    board = MakeBoard();
    ASSERT_NE(board->m_Map.Get(), nullptr);
    const std::vector<std::string> lines = Log::RecentLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Level/Level_1: no cell container"), std::string::npos) << lines.back();
}

TEST_F(LayoutTest, TryMergeOnlyOnGunCellsWithAWillingOccupant) {
    Board* board = MakeBoard();
    IngameObject* piece = GameObject::Create("Piece")->AddComponent<IngameObject>();
    Cell* road = board->m_Ways[1].Get();
    road->TakeObject(piece);
    // The road cell is occupied, so the refusal comes from the kind of cell and not from a missing
    // occupant.
    EXPECT_FALSE(road->TryMerge(piece));
    Cell* slot = board->m_WaitingBoardCells[0].Get();
    EXPECT_FALSE(slot->TryMerge(piece));  // empty
    slot->TakeObject(piece);
    EXPECT_FALSE(slot->TryMerge(piece));  // a plain object merges with nothing
}

}  // namespace
}  // namespace korvanta
