/*
 * Checks weighted drawing with ChanceTable, where entries lie end to end over the numbers from 0
 * to total - 1 and an entry's weight is the length of its range. GetItem maps a number to an
 * entry, and GetRandomItem draws through the shared Random. That generator is common to the whole
 * program, so tests that check drawn values seed it first. The public table and total must stay in
 * step through adding, removing, copying and clearing.
 */
#include "foundation/chance_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/random.h"

namespace korvanta {
namespace {

// Adding A twice keeps two separate entries, so the table has three rows and a total of 6.
ChanceTable<std::string> ThreeOneTwo() {
    ChanceTable<std::string> table;
    table.AddItem("A", 3);
    table.AddItem("B", 1);
    table.AddItem("A", 2);
    return table;
}

TEST(ChanceTable, EachEntryCoversItsWeightRange) {
    ChanceTable<int> table;
    table.AddItem(7, 3);
    table.AddItem(9, 1);
    // Weights 3 and 1 give 7 the numbers 0 to 2 and give 9 the number 3. A negative number falls
    // to the first entry; from the total upward the result is the default value, 0.
    const std::map<int, int> expected = {{-5, 7}, {0, 7}, {1, 7}, {2, 7}, {3, 9}, {4, 0}, {100, 0}};
    for (const auto& [no, id] : expected) EXPECT_EQ(table.GetItem(no), id) << "GetItem(" << no << ")";
    EXPECT_EQ(table.total, 4);
}

TEST(ChanceTable, WeightsOfZeroOrBelowAreIgnored) {
    ChanceTable<int> table;
    table.AddItem(1, 0);
    table.AddItem(2, -5);
    EXPECT_TRUE(table.table.empty());
    EXPECT_EQ(table.total, 0);
    EXPECT_EQ(table.GetRandomItem(), 0);
    ChanceTable<const std::string*> rows;
    EXPECT_EQ(rows.GetRandomItem(), nullptr);
}

TEST(ChanceTable, RemoveClearAndCopyKeepTheTotal) {
    ChanceTable<std::string> table = ThreeOneTwo();
    // One call removes both A rows, weights 3 and 2, and takes the total from 6 to 1.
    table.RemoveItem("A");
    ASSERT_EQ(table.table.size(), 1u);
    EXPECT_EQ(table.table[0].id, "B");
    EXPECT_EQ(table.total, 1);
    table.RemoveItem("missing");
    EXPECT_EQ(table.total, 1);

    const ChanceTable<std::string> source = ThreeOneTwo();
    table.CopyTable(source);
    ASSERT_EQ(table.table.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(table.table[i].id, source.table[i].id);
        EXPECT_EQ(table.table[i].chance, source.table[i].chance);
    }
    EXPECT_EQ(table.total, 6);
    table.ClearTable();
    EXPECT_TRUE(table.table.empty());
    EXPECT_EQ(table.total, 0);
    EXPECT_EQ(source.total, 6);
}

TEST(ChanceTable, ObjectsAreRemovedByIdentity) {
    // Equal texts at two addresses: removal compares the pointers, so only the row for first goes.
    const std::string first = "row", second = "row";
    ChanceTable<const std::string*> table;
    table.AddItem(&first, 2);
    table.AddItem(&second, 5);
    table.RemoveItem(&first);
    ASSERT_EQ(table.table.size(), 1u);
    EXPECT_EQ(table.table[0].id, &second);
    EXPECT_EQ(table.total, 5);
}

TEST(ChanceTable, DrawsFollowTheWeightsOfTheSharedGenerator) {
    Random::Shared().Seed(12345);
    ChanceTable<int> table;
    table.AddItem(1, 1);
    table.AddItem(2, 3);
    table.AddItem(3, 6);
    std::map<int, int> counts;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) counts[table.GetRandomItem()]++;
    EXPECT_EQ(counts.size(), 3u);
    // The expected shares are weight over total: 1, 3 and 6 out of 10. With 20000 draws the
    // standard deviation of the first share is about 0.002, so the margins are wide.
    EXPECT_NEAR(counts[1] / double(kDraws), 0.1, 0.015);
    EXPECT_NEAR(counts[2] / double(kDraws), 0.3, 0.02);
    EXPECT_NEAR(counts[3] / double(kDraws), 0.6, 0.02);

    Random::Shared().Seed(99);
    std::vector<int> firstRun;
    for (int i = 0; i < 20; ++i) firstRun.push_back(table.GetRandomItem());
    Random::Shared().Seed(99);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(table.GetRandomItem(), firstRun[static_cast<std::size_t>(i)]);
}

TEST(ChanceTable, DrawingWithoutPuttingBackGivesEveryValueOnce) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random::Shared().Seed(seed);
        ChanceTable<int> table;
        table.AddItem(10, 1);
        table.AddItem(20, 99);
        std::set<int> drawn;
        for (int i = 0; i < 2; ++i) {
            const int value = table.GetRandomItem();
            drawn.insert(value);
            table.RemoveItem(value);
        }
        EXPECT_EQ(drawn, (std::set<int>{10, 20})) << "seed " << seed;
    }
}

}  // namespace
}  // namespace korvanta
