#pragma once

#include <string>

namespace korvanta {

// Picture names of guns and packages on the board. Pictures by rank exist up to some
// rank only, while ranks themselves have no ceiling: a rank above the last picture shows
// the highest one there is, never the placeholder.
class BoardSprites {
public:
    // Turret head "guns/gun_<id>_<rank>".
    static std::string GunSprite(int gunID, int rank);
    // The plate under a turret, "guns/gun_base_<id>".
    static std::string BaseGunSprite(int gunID);
    // The crate "packages/package_<id>".
    static std::string GunPackageSprite(int gunID);
    // The frames "packages/package_border_<rank>" and "packages/package_border2_<rank>".
    static std::string GunPackageBorderSprite(int rank);
    static std::string GunPackageBorder2Sprite(int rank);

    // prefix + the highest rank from 1 to rank whose picture exists (1 when none does).
    static std::string RankedSprite(const std::string& prefix, int rank);
};

}  // namespace korvanta
