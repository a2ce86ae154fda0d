/*
 * Draws rewards from small hand-made tables under fixed seeds and checks which rows come back.
 * Rows writes each row's number into its amount and id, and RowOf reads it back from a drawn
 * package, so the tests can follow rows through the draw without looking inside it.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "config/box_reward_package.h"
#include "platform/log.h"
#include "platform/random.h"
#include "ui/box_reward_draw.h"

namespace korvanta {
namespace {

// Row numbers start at 1: chances {4, 0, 6} give amounts 10, 20 and 30 with ids 1, 2 and 3.
std::vector<BoxRewardPackage> Rows(const std::vector<int>& chances) {
    std::vector<BoxRewardPackage> rows(chances.size());
    for (int i = 0; i < static_cast<int>(chances.size()); ++i) {
        rows[i].Setup(i + 1, Item::GEM, 10 * (i + 1), chances[i]);
        rows[i].itemPack.id2 = i + 1;
    }
    return rows;
}

// The row a drawn package came from, by its amount.
int RowOf(const ItemPackage& ip) { return ip.amount.ToInt() / 10; }

TEST(PopupBoxDraw, NoRowComesOutTwiceWithinOneBox) {
    struct Case {
        std::vector<int> chances;
        int count;
    };
    const std::vector<Case> cases = {
        {{1000, 1, 1}, 2},           // a heavy row would repeat if rows were put back
        {{5, 5, 5}, 3},              // every row of a rare table
        {{1, 2, 3, 4, 5, 6, 7}, 5},  // an epic box
    };
    for (const Case& c : cases) {
        const std::vector<BoxRewardPackage> rows = Rows(c.chances);
        for (int seed = 1; seed <= 200; ++seed) {
            // Seeding before each draw makes a failure repeatable from the seed printed in the
            // message.
            Random::Shared().Seed(seed);
            const std::vector<ItemPackage> drawn = BoxRewardDraw::Draw(rows, c.count);
            ASSERT_EQ(static_cast<int>(drawn.size()), c.count);
            std::set<int> seen;
            for (const ItemPackage& ip : drawn) {
                EXPECT_TRUE(seen.insert(RowOf(ip)).second) << "row " << RowOf(ip) << " twice, seed " << seed;
                EXPECT_EQ(ip.id2, RowOf(ip));
                EXPECT_EQ(ip.item, Item::GEM);
            }
        }
    }
}

TEST(PopupBoxDraw, HeavierRowsComeOutFirstMoreOften) {
    const std::vector<BoxRewardPackage> rows = Rows({90, 10});
    int heavyFirst = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        Random::Shared().Seed(seed);
        heavyFirst += RowOf(BoxRewardDraw::Draw(rows, 1).front()) == 1 ? 1 : 0;
    }
    // With 90 of 100 parts of the weight, row 1 should lead in about 360 of 400 draws. The lower
    // bound leaves room for chance, and the upper one demands that the light row leads at least
    // once.
    EXPECT_GT(heavyFirst, 300);
    EXPECT_LT(heavyFirst, 400);
}

TEST(PopupBoxDraw, ADryTableGivesTheRowsItHasAndLogs) {
    Log::SetQuiet(true);
    // Weight 0 rows never come out, so two usable rows for three draws.
    const std::vector<ItemPackage> drawn = BoxRewardDraw::Draw(Rows({4, 0, 6}), 3);
    ASSERT_EQ(drawn.size(), 2u);
    // The usable rows are 1 and 3, which add up to 4 in either order.
    EXPECT_EQ(RowOf(drawn[0]) + RowOf(drawn[1]), 4);
    EXPECT_EQ(Log::RecentLines().back(), "Erro  box table ran dry: 2 of 3 rewards drawn");
    // An empty table gives an empty result instead of failing.
    EXPECT_TRUE(BoxRewardDraw::Draw({}, 2).empty());
}

}  // namespace
}  // namespace korvanta
