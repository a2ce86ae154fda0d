#pragma once

#include <string_view>

#include "foundation/big_number.h"
#include "platform/math_types.h"

namespace korvanta {

// Anything that can be hit. info is empty for a normal hit and "NoTextDamage" for a hit
// whose damage number is not shown.
class ITakenDamage {
public:
    virtual ~ITakenDamage() = default;
    virtual void OnHit(const BigNumber& damage, Vec2 hitPos, Color color, std::string_view info) = 0;
    virtual void OnHit(const BigNumber& damage) = 0;
};

}  // namespace korvanta
