#pragma once

namespace korvanta {

// The rules of the waves, in the one place every part of the game that follows them reads
// them: the spawner, the game controller, the profile's boss hold, the tables, the bot.
struct WaveRules {
    // Every fifth wave is a boss wave.
    static constexpr int kBossEvery = 5;
    // A map lasts twenty waves; winning the last one opens the map card.
    static constexpr int kMapWaves = 20;

    static constexpr bool IsBossWave(int wave) { return wave % kBossEvery == 0; }
    static constexpr bool EndsMap(int wave) { return wave % kMapWaves == 0; }
    // The world a wave is played in: waves 1 to 20 are world 1.
    static constexpr int WorldOf(int wave) { return (wave - 1) / kMapWaves + 1; }
    // The boss wave at or after wave.
    static constexpr int NextBossWave(int wave) { return wave + kBossEvery - 1 - (wave - 1) % kBossEvery; }
    // The last boss wave passed before wave (0 before the first): a loss never goes below
    // the wave after it.
    static constexpr int LastBossBefore(int wave) { return (wave - 1) / kBossEvery * kBossEvery; }
};

}  // namespace korvanta
