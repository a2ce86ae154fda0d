/*
 * Computes weapon values for a level as a base plus or minus linear growth. Reload and range apply
 * the full level, so level 1 already includes one step; the others use level - 1 and start at the
 * base.
 */
#include "config/part_info.h"

#include <algorithm>

namespace korvanta {

float PartInfo::GetAttackSpeedByLevel(int level, bool ownerIsEnemy, float maxAtk) const {
    const float reload = attackSpeed - increaseAttackSpeed * static_cast<float>(level);
    const float floor = ownerIsEnemy ? maxAtk : 0.01f;
    return std::max(reload, floor);
}

float PartInfo::GetAttackRangeByLevel(int level) const {
    return std::max(attackRange - increaseAttackRange * static_cast<float>(level), 2.0f);
}

int PartInfo::GetBulletAmountByLevel(int level) const {
    // The cast drops the fraction: growth of 0.5 at level 4 is 1.5, which adds 1 bullet.
    return bulletAmount + static_cast<int>(bulletIncreaseAmount * static_cast<float>(level - 1));
}

int PartInfo::GetIncreaseBulletAmount() const { return static_cast<int>(bulletIncreaseAmount); }

float PartInfo::GetDamageOverTimeByLevel(int level) const {
    return damageOverTime + increaseDamageOverTime * static_cast<float>(level - 1);
}

float PartInfo::GetSlowRateByLevel(int level) const {
    return slowRate + increaseSlowRate * static_cast<float>(level - 1);
}

float PartInfo::GetAoeDamagePercentage(int level) const {
    return bulletAoeDamage + bulletIncreaseAoeDamage * static_cast<float>(level - 1);
}

}  // namespace korvanta
