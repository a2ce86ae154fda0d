#pragma once

#include "combat/enemy.h"

namespace korvanta {

// The enemy of a boss wave, made from its world's boss template. It dies and pays as any
// enemy; it can also break into ten mini enemies that walk on along the rest of its road.
class Boss : public Enemy {
public:
    static constexpr int kMiniCount = 10;
    static constexpr float kMiniSpread = 0.4f;

    // Ten minis around the boss, each with half its maximum hit points and its level: the
    // spawner raises the wave's kill target by ten and spawns them.
    void BreakToMini();
};

}  // namespace korvanta
