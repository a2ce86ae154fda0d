/*
 * Gives concrete patterns their shared parts: callback lists, values read from the weapon, and the
 * filling of a bullet from the bullet configuration. Values are asked of the weapon interface when
 * needed, with a fallback when none is set, so a pattern can run alone. ConfigBullet brings these
 * together for one bullet.
 */
#include "combat/shoot_pattern.h"

#include "combat/bullet.h"
#include "combat/bullet_info.h"
#include "combat/weapon_part.h"
#include "platform/component_registry.h"
#include "platform/transform.h"

namespace korvanta {

void ShootPattern::Invoke(const std::vector<Callback>& callbacks) {
    // The list is walked in place, so a callback must not add to or clear the list that is calling
    // it. Empty callbacks are skipped.
    for (const Callback& callback : callbacks) {
        if (callback) callback();
    }
}

void ShootPattern::OnShotDone() { Invoke(onShotDoneCallback); }
void ShootPattern::OnStartShoot() { Invoke(onStartShootCallback); }
void ShootPattern::OnPreFireDone() { Invoke(onPreFireDoneCallback); }
void ShootPattern::OnBulletAppear() { Invoke(onBulletAppearCallback); }

void ShootPattern::ClearAllEvent() {
    onShotDoneCallback.clear();
    onStartShootCallback.clear();
    onBulletAppearCallback.clear();
}

WeaponPart* ShootPattern::GetWeapon() const {
    // Also gives nullptr when the interface is implemented by something other than a WeaponPart.
    return dynamic_cast<WeaponPart*>(m_WeaponInterface);
}

BigNumber ShootPattern::GetDamage() {
    if (m_WeaponInterface == nullptr || m_BulletInfo == nullptr) return BigNumber::ZERO();
    // The configuration is written first because its own GetDamage supplies the result; a getter
    // call here therefore changes shared state.
    m_BulletInfo->damage = m_WeaponInterface->GetDamage();
    return m_BulletInfo->GetDamage();
}

int ShootPattern::GetBulletAmount() const {
    return m_WeaponInterface != nullptr ? m_WeaponInterface->GetBulletAmount() : 1;
}

float ShootPattern::GetBonusBulletSpeed() const {
    return m_WeaponInterface != nullptr ? m_WeaponInterface->GetBulletBonusSpeed() : 0.0f;
}

float ShootPattern::GetAttackRate() const {
    return m_WeaponInterface != nullptr ? m_WeaponInterface->GetReloadTime() : 0.0f;
}

Vec2 ShootPattern::GetGunPos() const {
    return m_WeaponInterface != nullptr ? m_WeaponInterface->GetGunPos() : transform().Position();
}

Vec2 ShootPattern::GetFireDirection() const {
    // A fixed direction wins even when the weapon has a target.
    if (m_FixedDirection) return *m_FixedDirection;
    return m_WeaponInterface != nullptr ? m_WeaponInterface->GetFireDirection() : transform().Up();
}

void ShootPattern::ConfigBullet(Bullet& bl) {
    if (m_BulletInfo == nullptr) return;
    const BulletInfo& info = *m_BulletInfo;
    // The bonus is a percentage: 50 gives k = 0.5, so a speed of 10 becomes 15. It scales the
    // speed and the maximum, not the minimum.
    const float k = GetBonusBulletSpeed() / 100.0f;
    // This also refreshes the damage inside m_BulletInfo, the same object that info refers to.
    const BigNumber damage = GetDamage();
    bl.InitBullet(damage, info.bulletSpeed * (1.0f + k), info.bulletMaxSpeed * (1.0f + k), info.bulletMinSpeed,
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
    bl.m_ImpactCallback = m_BulletImpactCallback;
}

void ShootPattern::Describe(ComponentTypeBuilder<ShootPattern>& type) {
    type.Field("m_FireRate", &ShootPattern::m_FireRate).Field("m_BulletSpriteName", &ShootPattern::m_BulletSpriteName);
}

}  // namespace korvanta
