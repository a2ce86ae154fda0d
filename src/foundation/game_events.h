#pragma once

#include <vector>

#include "foundation/big_number.h"
#include "platform/math_types.h"

namespace korvanta {

// An enemy has been killed: its kind, its level and where it died. The listeners run in
// stages, so that the last kill of a wave wins the wave before its gold is paid.
struct EnemyKilled {
    // The stages of a kill, in the order they run.
    enum Stage : int {
        COUNT = 0,  // the game controller tells the spawner
        SHOW = 1,   // the floating gold over the enemy
        PAY = 2,    // the economy pays the gold
    };

    int enemyID = 0;
    int level = 0;
    Vec2 position;
};

// A boss breaks into minis of its kind and level, one at each position, each with hp hit
// points, walking on along the rest of its road: the spawner adds them to the wave.
struct BossBrokeUp {
    int enemyID = 0;
    int level = 0;
    BigNumber hp;
    std::vector<Vec2> positions;
    std::vector<Vec2> way;
};

}  // namespace korvanta
