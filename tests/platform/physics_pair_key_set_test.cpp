#include <gtest/gtest.h>

#include <cstdint>

#include "platform/pair_key_set.h"

namespace korvanta {
namespace {

// Pair keys as the physics makes them: two serials, the lower one in the high half.
std::uint64_t Pair(std::uint32_t a, std::uint32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; }

TEST(PairKeySetTest, HoldsEveryKeyThroughGrowthAndForgetsThemAllOnClear) {
    PairKeySet set;
    EXPECT_FALSE(set.Contains(Pair(1, 2))) << "an empty set holds nothing";
    for (std::uint32_t a = 1; a <= 30; ++a) {
        for (std::uint32_t b = a + 1; b <= 31; ++b) set.Insert(Pair(a, b));  // 465 keys: several growths
    }
    set.Insert(Pair(3, 4));  // again: counted once
    EXPECT_EQ(set.Size(), 465);
    for (std::uint32_t a = 1; a <= 30; ++a) {
        for (std::uint32_t b = a + 1; b <= 31; ++b) ASSERT_TRUE(set.Contains(Pair(a, b))) << a << "," << b;
    }
    for (const std::uint64_t absent : {Pair(2, 1), Pair(1, 32), Pair(0, 5), Pair(31, 32), std::uint64_t{0}}) {
        EXPECT_FALSE(set.Contains(absent)) << absent;
    }

    set.Clear();
    EXPECT_EQ(set.Size(), 0);
    EXPECT_FALSE(set.Contains(Pair(3, 4)));
    set.Insert(Pair(7, 9));
    EXPECT_TRUE(set.Contains(Pair(7, 9)));
    EXPECT_FALSE(set.Contains(Pair(3, 4)));
}

}  // namespace
}  // namespace korvanta
