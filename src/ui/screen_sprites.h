#pragma once

#include <string>
#include <string_view>

#include "config/ability_type.h"
#include "config/item.h"

namespace korvanta {

// The sprite catalogue's pictures as the screens ask for them; the placeholder while no
// catalogue is up, so a screen never fails on a picture.
class ScreenSprites {
public:
    static std::string UIGun(int id, int rank);
    static std::string UIBigGun(int rank);
    static std::string Ability(AbilityType type);
    static std::string Skill(std::string_view name);
    static std::string ItemIcon(Item item);
    // The plate behind a level number, by the level's tier.
    static std::string LevelBadge(int level);
};

}  // namespace korvanta
