#pragma once

namespace korvanta {

// What a buff does to the character holding it when the character executes its buffs.
enum class BuffTypeID {
    NONE = 0,
    HP = 1,
    DAMAGE = 2,
    MOVESPEED = 3,
    ATTACK_SPEED = 4,
    REGEN = 5,
    TAKE_DAMAGE = 6,
    BLOCK_CHANCE = 7,
    CRIT_CHANCE = 8,
    SLOW_BULLET = 9,
    EXHAUSTED = 10,
    LIFE_STEAL = 11,
    SLASH_CHANCE = 12,
    BULLET_SPEED = 13,
    POISON = 14,
    AOE = 15,
};

}  // namespace korvanta
