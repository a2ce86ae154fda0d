/*
 * Computes damage from level, part damage and rank bonus, leaving out the owner's damage bonus
 * that WeaponPart adds.
 */
#include "combat/weapon_big_gun.h"

#include "config/game_data.h"
#include "config/part_info.h"

namespace korvanta {

BigNumber WeaponBigGun::GetDamage() const {
    if (m_PartInfo == nullptr) return BigNumber::ZERO();
    return GameData::GetBigGunDamage(m_Level, BigNumber(m_PartInfo->damage), GameData::GetRankBonusDamage(m_Rank));
}

}  // namespace korvanta
