#pragma once

#include <string>

#include "platform/math_types.h"

namespace korvanta {

// The configuration of a weapon, with its values at a given level.
class PartInfo {
public:
    // The shoot type of a weapon that burns with a laser over time instead of firing bullets.
    static constexpr int kLaserShootType = 1;

    int id = 0;
    std::string name;
    int damage = 0;
    float increaseDamage = 0.0f;
    int bulletAmount = 0;
    float bulletIncreaseAmount = 0.0f;
    int shootType = 0;
    bool IsLaser() const { return shootType == kLaserShootType; }
    int descriptionID = 0;
    int nameID = 0;
    float powerRate = 0.0f;
    float damageOverTime = 0.0f;
    float increaseDamageOverTime = 0.0f;
    float slowRate = 0.0f;
    float increaseSlowRate = 0.0f;
    float bulletSpeed = 0.0f;
    float bulletIncreaseSpeed = 0.0f;
    float bulletMaxSpeed = 0.0f;
    float bulletMinSpeed = 0.0f;
    float bulletAccelSpeed = 0.0f;
    float bulletAoeDamage = 0.0f;
    float bulletIncreaseAoeDamage = 0.0f;
    float attackSpeed = 0.0f;
    float increaseAttackSpeed = 0.0f;
    float attackRange = 0.0f;
    float increaseAttackRange = 0.0f;
    float bulletAccelTurn = 0.0f;
    bool isRotateBullet = false;
    bool isShakeCamBullet = false;
    std::string assetName;
    std::string bulletName;
    std::string bulletAssetName;
    std::string endEffectName;
    Color bulletColor = Color::White();

    // Seconds between shots at that level: the reload shrinks with the level down to a floor,
    // maxAtk for an enemy's weapon and 0.01 s for anyone else's.
    float GetAttackSpeedByLevel(int level, bool ownerIsEnemy, float maxAtk) const;
    // Search range at that level, never below 2 world units.
    float GetAttackRangeByLevel(int level) const;
    int GetBulletAmountByLevel(int level) const;
    int GetIncreaseBulletAmount() const;
    float GetDamageOverTimeByLevel(int level) const;
    float GetSlowRateByLevel(int level) const;
    float GetAoeDamagePercentage(int level) const;

    std::string GetName() const { return {}; }
    std::string GetDescription() const { return {}; }
};

}  // namespace korvanta
