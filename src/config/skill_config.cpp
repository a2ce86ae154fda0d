/*
 * Turns a one-based skill level into a checked index into values, using its actual size.
 */
#include "config/skill_config.h"

namespace korvanta {

int SkillConfig::GetValueByLevel(int level) const {
    if (level < 1 || level > static_cast<int>(values.size())) {
        return 0;
    }
    return values[static_cast<std::size_t>(level - 1)];
}

}  // namespace korvanta
