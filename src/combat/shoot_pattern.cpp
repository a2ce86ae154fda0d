/*
 * Sets up a spawned bullet from the weapon's bullet configuration, while the damage and the speed
 * bonus come from the single shot.
 */
#include "combat/shoot_pattern.h"

#include "combat/bullet.h"
#include "combat/bullet_info.h"
#include "platform/component_registry.h"

namespace korvanta {

void ShootPattern::ConfigBullet(Bullet& bl, const Shot& shot) {
    if (m_BulletInfo == nullptr) return;
    const BulletInfo& info = *m_BulletInfo;
    // The bonus scales the starting and the top speed but not the minimum: a bonus of 50 gives k =
    // 0.5, so speed 10 becomes 15 and maximum 20 becomes 30.
    const float k = shot.bonusBulletSpeed / 100.0f;
    bl.InitBullet(shot.damage, info.bulletSpeed * (1.0f + k), info.bulletMaxSpeed * (1.0f + k), info.bulletMinSpeed,
                  info.bulletAccel, info.bulletAccelTurn, info.enemyTarget, info.bulletSpriteName, 0,
                  info.criticalChance);
    bl.InitColor(info.bulletColor);
    bl.ApplyEffect(info.buffInfos);
    bl.IsRotate = info.isRotate;
    bl.m_EndEffectName = info.endEffectName;
    bl.m_ExplosionColor = info.explosionColor;
    bl.IsShakeCam = info.isShakeCam;
    bl.SetGlowParticleColor(info.glowColor);
    bl.SetAoeDamage(info.aoeDamage);
}

void ShootPattern::Describe(ComponentTypeBuilder<ShootPattern>& type) {
    type.Field("m_FireRate", &ShootPattern::m_FireRate).Field("m_BulletSpriteName", &ShootPattern::m_BulletSpriteName);
}

}  // namespace korvanta
