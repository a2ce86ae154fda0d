/*
 * Ties name strings to the component classes of combat in the registry it is given. The four
 * helpers split the list by topic and are private to the file, so a new helper has no effect until
 * RegisterCombatComponents calls it.
 */
#include "combat/combat_components.h"

#include "combat/aoe_explosion.h"
#include "combat/bullet.h"
#include "combat/character.h"
#include "combat/part_sprite.h"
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

void RegisterCharacters(ComponentRegistry& registry) {
    // The string is written out apart from the type, so renaming a class in C++ leaves its
    // registered name as it was, and editing the string changes that name.
    registry.Register<Character>("Character");
    registry.Register<PartSprite>("PartSprite");
    // Enemy looks for this component on its own object and skips the flash when there is none.
    registry.Register<HitFlash>("HitFlash");
}

void RegisterWeapons(ComponentRegistry& registry) {
    registry.Register<WeaponGun>("WeaponGun");
    registry.Register<WeaponBigGun>("WeaponBigGun");
    registry.Register<SPNormalShoot>("SPNormalShoot");
    registry.Register<SPLaser>("SPLaser");
    registry.Register<LaserDamage>("LaserDamage");
}

void RegisterBullets(ComponentRegistry& registry) {
    registry.Register<Bullet>("Bullet");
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
