#pragma once

#include <cstdint>
#include <random>

namespace korvanta {

// A seeded random generator. The game draws from the one Shared() generator only (seeded
// by --seed); other subsystems that must not disturb the game's sequence (the simulated ads
// SDK) own a Random of their own. The same seed always gives the same sequence, on every
// platform: the engine is mt19937_64 and the range mappings are our own.
class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 20261223;

    Random();
    explicit Random(std::uint64_t seed);

    static Random& Shared();

    void Seed(std::uint64_t seed);
    std::uint64_t CurrentSeed() const { return m_Seed; }

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive]; both ends can come out.
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both ends included.
    float Value01();

    // Reseeds Shared() with kDefaultSeed.
    static void ResetForTests();

private:
    std::uint64_t m_Seed;
    std::mt19937_64 m_Engine;
};

}  // namespace korvanta
