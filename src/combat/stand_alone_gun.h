#pragma once

#include "platform/math_types.h"

namespace korvanta {

class Character;
class GameObject;

// A gun of one weapon standing at a point without a board: a character with the weapon on a
// child object and a normal shoot pattern, set up, registered and firing as a gun on its
// point does. For busy fights that measure the game (the combat benchmark and the window's
// combat stage).
class StandAloneGun {
public:
    static Character* Make(Vec2 at, int weaponID, int level);
};

}  // namespace korvanta
