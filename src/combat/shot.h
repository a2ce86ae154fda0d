#pragma once

#include "foundation/big_number.h"
#include "platform/math_types.h"

namespace korvanta {

class IngameObject;

// One firing of a weapon, as the weapon hands it to its shoot pattern: everything the
// pattern fires with, taken from the weapon at the moment it fires.
struct Shot {
    // nullptr when the weapon fires at nothing.
    const IngameObject* target = nullptr;
    BigNumber damage;
    int bulletAmount = 1;
    // Where the bullets start.
    Vec2 gunPos;
    // The weapon's rotation in degrees; bullets leave turned half a turn from it.
    float facing = 0.0f;
    // Percent added to the bullets' speeds.
    float bonusBulletSpeed = 0.0f;
};

}  // namespace korvanta
