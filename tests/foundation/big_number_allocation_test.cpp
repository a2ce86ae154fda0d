#include "foundation/big_number.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts every allocation of this test program, so the test below can show that
// arithmetic and comparison of big numbers allocate nothing.
namespace {
std::atomic<long> g_Allocations{0};
}

// The replacements pair malloc with free; the compiler cannot see that they belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace korvanta {
namespace {

TEST(BigNumberAllocation, ArithmeticAndComparisonAllocateNothing) {
    BigNumber gold(1.5, 3);
    const BigNumber price(12.75, 2);
    bool anyGreater = false;
    const long before = g_Allocations.load();
    for (int i = 0; i < 1000; ++i) {
        gold.addPermanent(price);
        gold = gold * BigNumber(1.01) - price / BigNumber(3);
        gold.multiplyWithFloatPernament(0.999f);
        anyGreater |= gold > price || gold <= price.pow(2) || gold == price;
        gold = gold.max(price).min(BigNumber(1, 20)).Normalize().sqrt().pow(2);
    }
    EXPECT_EQ(g_Allocations.load() - before, 0);
    EXPECT_TRUE(anyGreater);
    EXPECT_FALSE(gold.ToString().empty());
}

}  // namespace
}  // namespace korvanta
