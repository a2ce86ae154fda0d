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
    registry.Register<PartSprite>("PartSprite")
        .Field("m_SpriteRenderer", &PartSprite::m_SpriteRenderer)
        .Field("m_ImageObj", &PartSprite::m_ImageObj)
        .Field("m_ShadowObject", &PartSprite::m_ShadowObject)
        .Field("m_Canvas", &PartSprite::m_Canvas)
        .Field("m_SpriteRenderers", &PartSprite::m_SpriteRenderers)
        .Field("m_Animator", &PartSprite::m_Animator);
    registry.Register<HitFlash>("HitFlash")
        .Field("m_Overlay", &HitFlash::m_Overlay)
        .Field("m_Duration", &HitFlash::m_Duration)
        .Field("m_Strength", &HitFlash::m_Strength);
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
    registry.Register<LaserDamage>("LaserDamage")
        .Field("line", &LaserDamage::line)
        .Field("StartPoint", &LaserDamage::StartPoint)
        .Field("EndPoint", &LaserDamage::EndPoint)
        .Field("EndPointTmp", &LaserDamage::EndPointTmp)
        .Field("images", &LaserDamage::images)
        .Field("IsChangeTex", &LaserDamage::IsChangeTex)
        .Field("IsUpdatePointByPlayer", &LaserDamage::IsUpdatePointByPlayer)
        .Field("animator", &LaserDamage::animator)
        .Field("TargetLayer", &LaserDamage::TargetLayer);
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
    registry.Register<UIDamagedEffect>("UIDamagedEffect")
        .Field("m_TextDamage", &UIDamagedEffect::m_TextDamage)
        .Method("OnEffectDone", &UIDamagedEffect::OnEffectDone);
}

void RegisterSpriteCatalogue(ComponentRegistry& registry) {
    registry.Register<SpriteManager>("SpriteManager")
        .Field("m_GoldSprite", &SpriteManager::m_GoldSprite)
        .Field("m_GemSprite", &SpriteManager::m_GemSprite)
        .Field("isEditor", &SpriteManager::isEditor)
        .Field("m_SkillSprites", &SpriteManager::m_SkillSprites)
        .Field("m_GunPackageBorderSprites", &SpriteManager::m_GunPackageBorderSprites)
        .Field("m_GunPackageBorder2Sprites", &SpriteManager::m_GunPackageBorder2Sprites)
        .Field("m_IngameObjectTemplates", &SpriteManager::m_IngameObjectTemplates)
        .Field("m_BulletTemplates", &SpriteManager::m_BulletTemplates)
        .Field("m_GunTemplates", &SpriteManager::m_GunTemplates)
        .Field("m_BaseGunSprites", &SpriteManager::m_BaseGunSprites)
        .Field("m_BulletSprites", &SpriteManager::m_BulletSprites)
        .Field("m_UIGunSprites", &SpriteManager::m_UIGunSprites)
        .Field("m_UIBigGunSprites", &SpriteManager::m_UIBigGunSprites)
        .Field("m_IngameGunSprites", &SpriteManager::m_IngameGunSprites)
        .Field("m_LevelBadgeSprites", &SpriteManager::m_LevelBadgeSprites)
        .Field("m_LevelsPerBadge", &SpriteManager::m_LevelsPerBadge)
        .Json("m_GunPackageSprites", &SpriteManager::m_GunPackageSpritesJson)
        .Json("m_ItemSprites", &SpriteManager::m_ItemSpritesJson)
        .Json("m_AbilityIcons", &SpriteManager::m_AbilityIconsJson)
        .Json("m_EnemySprites", &SpriteManager::m_EnemySpritesJson)
        .Json("m_PreloadEffects", &SpriteManager::m_PreloadEffectsJson);
}

}  // namespace

void RegisterCombatComponents(ComponentRegistry& registry) {
    RegisterCharacters(registry);
    RegisterWeapons(registry);
    RegisterBullets(registry);
    RegisterSpriteCatalogue(registry);
}

}  // namespace korvanta
