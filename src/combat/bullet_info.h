#pragma once

#include <string>
#include <vector>

#include "combat/bullet_explosion_color.h"
#include "foundation/ingame_type.h"
#include "foundation/big_number.h"
#include "platform/math_types.h"

namespace korvanta {

class Buff;

// The bullet description a weapon hands to its bullets, rebuilt whenever the weapon's
// statistics change. The buff list holds the weapon's own templates, never copies.
class BulletInfo {
public:
    std::string bulletName;
    float bulletMaxSpeed = 0.0f;
    float bulletMinSpeed = 0.0f;
    float bulletSpeed = 0.0f;
    float bulletAccel = 0.0f;
    float bulletAccelTurn = 0.0f;
    BigNumber damage;
    int percentage = 0;
    float criticalChance = 0.0f;
    float explodeTime = 2.0f;
    float aoeDamage = 0.0f;
    int bulletSide = 0;
    bool isRotate = false;
    bool isShakeCam = false;
    bool isDivideDamage = false;
    bool isFollowingCamera = false;
    bool isAoeExplosion = false;
    std::string endEffectName;
    std::string bulletSpriteName;
    BulletExplosionColor explosionColor = BulletExplosionColor::NORMAL;
    IngameType enemyTarget = IngameType::ENEMY;
    std::vector<Buff*> buffInfos;
    Color glowColor = Color::White();
    Color bulletColor = Color::White();

    // Name, picture, speeds, damage and critical chance; clears rotate, shake and area flags
    // and sets the percentage to 1.
    void init(std::string name, std::string spriteName, float maxSpeed, float minSpeed, float speed, float accel,
              float accelTurn, const BigNumber& dmg, float critChance);
    void init2(std::string endEffect, bool rotate, bool shakeCam, bool followCamera, bool divideDamage, int percent);
    void init3(BulletExplosionColor color, IngameType target, int side);
    void initAoeDamage(float aoe) { aoeDamage = aoe; }
    void initEffect(std::vector<Buff*> buffs) { buffInfos = std::move(buffs); }

    float GetAoeDamage() const { return aoeDamage; }
};

}  // namespace korvanta
