/*
 * Draws whole numbers and floats from one seeded engine, so the same seed and the same calls give
 * the same results.
 */
#include "platform/random.h"

#include <algorithm>
#include <limits>

#include "platform/process_state.h"

namespace korvanta {
namespace {

constexpr std::uint64_t kFloatSteps = (std::uint64_t{1} << 24) - 1;

}  // namespace

Random::Random() : Random(kDefaultSeed) {}

Random::Random(std::uint64_t seed) : m_Seed(seed), m_Engine(seed) {}

Random& Random::Shared() {
    static const bool registered = (RegisterProcessReset([] { Random::ResetForTests(); }), true);
    (void)registered;
    static Random shared;
    return shared;
}

void Random::Seed(std::uint64_t seed) {
    m_Seed = seed;
    m_Engine.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns without a draw, leaving the sequence where it was.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened to 64 bits because the full int range spans 4294967295, too much for an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Draws past the last whole multiple of span are redrawn, so every value is equally likely.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t draw = m_Engine();
    // For span 10 the limit is 18446744073709551610, so only the last six possible draws are
    // repeated.
    while (draw >= limit) {
        draw = m_Engine();
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::Value01() {
    // The shift leaves 24 bits, which a float holds exactly; 0 and 1 can both come out.
    return static_cast<float>(m_Engine() >> 40) / static_cast<float>(kFloatSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float value = minInclusive + (maxInclusive - minInclusive) * Value01();
    // Rounding must not step past the upper end.
    return maxInclusive >= minInclusive ? std::min(value, maxInclusive) : std::max(value, maxInclusive);
}

void Random::ResetForTests() {
    Shared().Seed(kDefaultSeed);
}

}  // namespace korvanta
