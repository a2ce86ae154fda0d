#pragma once

namespace korvanta {

// The colour a bullet hands to its end effect; it travels from the weapon through the bullet
// configuration to the bullet.
enum class BulletExplosionColor {
    NORMAL = 0,
    BLUE = 1,
    YELLOW = 2,
    GREEN = 3,
    PURPLE = 4,
    PINK = 5,
};

}  // namespace korvanta
