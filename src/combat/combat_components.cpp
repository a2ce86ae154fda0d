#include "combat/combat_components.h"

#include "combat/aoe_explosion.h"
#include "combat/bullet.h"
#include "combat/effect.h"
#include "combat/hit_flash.h"
#include "combat/laser_damage.h"
#include "combat/shoot_pattern.h"
#include "combat/sp_laser.h"
#include "combat/sp_normal_shoot.h"
#include "combat/weapon_big_gun.h"
#include "combat/weapon_gun.h"
#include "platform/animator.h"
#include "platform/canvas.h"
#include "platform/line_renderer.h"
#include "platform/particle_emitter.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "config/sprite_manager.h"
#include "combat/ui_damaged_effect.h"

namespace korvanta {

namespace {

template <class T>
ComponentTypeBuilder<T>& AddPatternFields(ComponentTypeBuilder<T>& builder) {
    return builder.Field("m_FireRate", &ShootPattern::m_FireRate).Field("m_BulletSpriteName", &ShootPattern::m_BulletSpriteName);
}

void RegisterCharacters(ComponentRegistry& registry) {
    auto character = registry.Register<Character>("Character");
    AddCharacterFields(character);
    registry.Register<PartSprite>("PartSprite");
    registry.Register<HitFlash>("HitFlash");
}

void RegisterWeapons(ComponentRegistry& registry) {
    auto gun = registry.Register<WeaponGun>("WeaponGun");
    AddWeaponFields(gun);
    auto bigGun = registry.Register<WeaponBigGun>("WeaponBigGun");
    AddWeaponFields(bigGun);
    auto normal = registry.Register<SPNormalShoot>("SPNormalShoot");
    AddPatternFields(normal);
    auto laser = registry.Register<SPLaser>("SPLaser");
    AddPatternFields(laser)
        .Field("_Laser2", &SPLaser::_Laser2)
        .Field("_FireEffect", &SPLaser::_FireEffect)
        .Field("_PrefireTime", &SPLaser::_PrefireTime)
        .Field("_ShootTime", &SPLaser::_ShootTime)
        .Field("_DamagePercent", &SPLaser::_DamagePercent);
    registry.Register<LaserDamage>("LaserDamage");
}

void RegisterBullets(ComponentRegistry& registry) {
    auto bullet = registry.Register<Bullet>("Bullet");
    AddIngameObjectFields(bullet)
        .Field("m_Image", &Bullet::m_Image)
        .Field("m_ParticleSystem", &Bullet::m_ParticleSystem)
        .Field("m_Collider", &Bullet::m_Collider)
        .Field("IsClearBullet", &Bullet::IsClearBullet)
        .Field("IsDestroyImmediateByWall", &Bullet::IsDestroyImmediateByWall)
        .Field("IsAffectByBorder", &Bullet::IsAffectByBorder)
        .Field("IsPanting", &Bullet::IsPanting)
        .Field("maxScale", &Bullet::maxScale)
        .Field("minScale", &Bullet::minScale)
        .Field("pantingSpeed", &Bullet::pantingSpeed);
    registry.Register<AoeExplosion>("AoeExplosion");
    registry.Register<Effect>("Effect");
    registry.Register<UIDamagedEffect>("UIDamagedEffect");
}

void RegisterSpriteCatalogue(ComponentRegistry& registry) {
    registry.Register<SpriteManager>("SpriteManager");
}

}  // namespace

void RegisterCombatComponents(ComponentRegistry& registry) {
    RegisterCharacters(registry);
    RegisterWeapons(registry);
    RegisterBullets(registry);
    RegisterSpriteCatalogue(registry);
}

}  // namespace korvanta
