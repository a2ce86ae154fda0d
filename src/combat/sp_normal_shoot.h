#pragma once

#include <string>

#include "combat/shoot_pattern.h"

namespace korvanta {

// The bullet pattern: each shot sends the shot's bullet amount from the gun position straight
// at the point where the target stands, all from the same point to the same point, each
// bullet carrying the whole damage of the shot.
class SPNormalShoot : public ShootPattern {
public:
    static constexpr int kPoolCopies = 10;

    bool Shoot(const Shot& shot) override;

private:
    // The bullet pool of the configuration; made from the catalogue's template the first time
    // a weapon of that bullet fires when the game has not preloaded it.
    static bool EnsureBulletPool(const std::string& name);
};

}  // namespace korvanta
