#pragma once

#include "combat/weapon_part.h"

namespace korvanta {

// The weapon of the guns on the board.
class WeaponGun : public WeaponPart {};

}  // namespace korvanta
