#pragma once

namespace korvanta {

// The statistic rows a gun's card shows besides its damage. The numbers are the
// "AbilityPowers" values of the gun table.
enum class AbilityType {
    DAMAGE = 0,
    ATTACK_SPEED = 1,
    AOE = 2,
    BIG_BULLET = 3,
    FIRE = 4,
    SLOW = 5,
    POISON = 6,
    GATLING = 7,
};

}  // namespace korvanta
