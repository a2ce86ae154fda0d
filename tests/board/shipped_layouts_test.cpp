/*
 * Builds the board of each of the five worlds and checks that a saved board can move between them:
 * same cell ids, same slots, same unlock levels. ShapeOf reduces a board to plain vectors that can
 * be compared whole with those of world 1, and ShortestRange gives the reach that the road must
 * lie within from every gun point. The roads are collected along the way and compared pair by pair
 * at the end, since they are the part that has to differ.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "board/board.h"
#include "combat/cell.h"
#include "board/map.h"
#include "board/waiting_cell.h"
#include "board/way_cell.h"
#include "board_fixture.h"
#include "config/character_info.h"
#include "config/game_data.h"
#include "config/part_info.h"
#include "platform/log.h"
#include "platform/transform.h"

namespace korvanta {
namespace {

// What a saved board relies on in a layout: the cells of each kind, by id, in order.
struct LayoutShape {
    std::vector<int> gunPoints;
    // Stays -1 when the board has no big gun cell.
    int bigGun = -1;
    std::vector<int> slots;
    // Runs parallel to slots: entry i is the unlock level of slots[i].
    std::vector<int> unlockLevels;
};

LayoutShape ShapeOf(const Board& board) {
    LayoutShape shape;
    for (const Ref<Cell>& c : board.m_GunPointCells) shape.gunPoints.push_back(c->id);
    if (board.m_BigGunCell) shape.bigGun = board.m_BigGunCell->id;
    for (const Ref<Cell>& c : board.m_WaitingBoardCells) {
        shape.slots.push_back(c->id);
        // The cast is unchecked and relies on the waiting board holding nothing but WaitingCells.
        shape.unlockLevels.push_back(static_cast<const WaitingCell*>(c.Get())->m_UnlockedLevel);
    }
    return shape;
}

// The shortest reach of any gun kind's weapons at level 1.
float ShortestRange() {
    GameData& data = GameData::Instance();
    data.LoadDataTextsFromResources();
    data.Load();
    float shortest = std::numeric_limits<float>::max();
    for (int gunID : data.GetActiveGunIDs()) {
        // The minimum is taken over weapons, not guns, so a gun with several weapons counts by its
        // shortest one.
        for (int weaponID : data.GetGunConfig(gunID)->weapons) {
            shortest = std::min(shortest, data.GetWeaponConfig(weaponID)->GetAttackRangeByLevel(1));
        }
    }
    return shortest;
}

class ShippedLayoutsTest : public BoardTest {};

TEST_F(ShippedLayoutsTest, FiveWorldsShareTheirCellsAndReachTheRoadFromEveryGunPoint) {
    const float range = ShortestRange();
    ASSERT_GT(range, 0.0f);
    LayoutShape first;
    std::vector<std::vector<Vec2>> roads;
    for (int world = 1; world <= 5; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        // Cleared for each world, so that the lines checked after MakeBoard come from this world's
        // layout alone.
        Log::ResetForTests();
        Log::SetQuiet(true);
        // The first wave of each world: 1, 21, 41, 61 and 81.
        m_Profile->wave = (world - 1) * 20 + 1;
        Board* board = MakeBoard();
        ASSERT_NE(board->m_Map.Get(), nullptr);
        EXPECT_EQ(board->m_Map->gameObject().name(), "Level_" + std::to_string(world));
        // The message is evaluated only when the check fails, which means the list has an entry,
        // so front() is not called on an empty list.
        EXPECT_TRUE(Log::RecentLines().empty()) << Log::RecentLines().front();

        const LayoutShape shape = ShapeOf(*board);
        EXPECT_EQ(shape.gunPoints.size(), 8u);
        EXPECT_EQ(shape.slots.size(), 8u);
        if (world == 1) {
            first = shape;
        } else {
            EXPECT_EQ(shape.gunPoints, first.gunPoints);
            EXPECT_EQ(shape.bigGun, first.bigGun);
            EXPECT_EQ(shape.slots, first.slots);
            EXPECT_EQ(shape.unlockLevels, first.unlockLevels);
        }

        ASSERT_GE(board->m_Ways.size(), 20u);
        EXPECT_EQ(board->m_Ways.front()->GetCellType(), CellType::START_ROAD);
        std::vector<Vec2> road;
        for (const Ref<WayCell>& way : board->m_Ways) road.push_back(way->transform().Position());
        for (const Ref<Cell>& point : board->m_GunPointCells) {
            const Vec2 p = point->transform().Position();
            float nearest = std::numeric_limits<float>::max();
            // Distances go to the centres of the road cells, so one cell within reach is enough
            // for a gun point.
            for (Vec2 w : road) nearest = std::min(nearest, std::hypot(w.x - p.x, w.y - p.y));
            EXPECT_LE(nearest, range) << "gun point " << point->id;
        }
        roads.push_back(road);
    }
    // Each world walks its own road.
    for (std::size_t a = 0; a < roads.size(); ++a) {
        for (std::size_t b = a + 1; b < roads.size(); ++b) {
            // The sizes are compared first because this form of std::equal reads as many elements
            // from the second road as the first one has. Roads may share cells; only a full match
            // in the same order fails.
            EXPECT_FALSE(roads[a].size() == roads[b].size() &&
                         std::equal(roads[a].begin(), roads[a].end(), roads[b].begin(),
                                    [](Vec2 x, Vec2 y) { return x.x == y.x && x.y == y.y; }))
                << "worlds " << a + 1 << " and " << b + 1;
        }
    }
}

}  // namespace
}  // namespace korvanta
