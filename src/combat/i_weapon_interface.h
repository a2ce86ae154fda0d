#pragma once

#include "foundation/big_number.h"
#include "platform/math_types.h"

namespace korvanta {

class IngameObject;

// What a shoot pattern may ask of its weapon.
class IWeaponInterface {
public:
    virtual ~IWeaponInterface() = default;
    virtual IngameObject* GetTarget() const = 0;
    virtual Vec2 GetGunPos() const = 0;
    virtual Vec2 GetFireDirection() const = 0;
    virtual int GetBulletAmount() const = 0;
    virtual BigNumber GetDamage() const = 0;
    virtual float GetReloadTime() const = 0;
    virtual float GetBulletBonusSpeed() const = 0;
};

}  // namespace korvanta
