#pragma once

#include "combat/weapon_gun.h"

namespace korvanta {

// The weapon of the player's big gun: its damage follows the big gun's own curve, with the
// rank bonus and no prestige.
class WeaponBigGun : public WeaponGun {
public:
    BigNumber GetDamage() const override;
};

}  // namespace korvanta
