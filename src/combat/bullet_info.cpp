/*
 * Fills a bullet description in separate steps that each overwrite their own group of fields.
 * Rotation, shake and percentage are written by both init and init2, so init has to run first;
 * called last, it would put them back to false, false and 1.
 */
#include "combat/bullet_info.h"

#include <utility>

namespace korvanta {

void BulletInfo::init(std::string name, std::string spriteName, float maxSpeed, float minSpeed, float speed,
                      float accel, float accelTurn, const BigNumber& dmg, float critChance) {
    bulletName = std::move(name);
    bulletSpriteName = std::move(spriteName);
    bulletMaxSpeed = maxSpeed;
    bulletMinSpeed = minSpeed;
    bulletSpeed = speed;
    bulletAccel = accel;
    bulletAccelTurn = accelTurn;
    damage = dmg;
    criticalChance = critChance;
    isRotate = false;
    isShakeCam = false;
    // init2 and init3 leave this flag alone, so an area bullet has to have it set after this call.
    isAoeExplosion = false;
    percentage = 1;
}

void BulletInfo::init2(std::string endEffect, bool rotate, bool shakeCam, bool followCamera, bool divideDamage,
                       int percent) {
    endEffectName = std::move(endEffect);
    isRotate = rotate;
    isShakeCam = shakeCam;
    isFollowingCamera = followCamera;
    isDivideDamage = divideDamage;
    percentage = percent;
}

void BulletInfo::init3(BulletExplosionColor color, IngameType target, int side) {
    explosionColor = color;
    enemyTarget = target;
    bulletSide = side;
}

}  // namespace korvanta
