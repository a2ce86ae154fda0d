#pragma once

#include "combat/character.h"
#include "combat/ingame_object.h"
#include "combat/part_sprite.h"
#include "combat/weapon_part.h"
#include "platform/collider_2d.h"
#include "platform/component_registry.h"

namespace korvanta {

// Registers the combat components (characters, weapons, shoot patterns, the laser ray,
// bullets, area blasts, effects, the floating damage and gold numbers) and the sprite
// catalogue with their template fields.
void RegisterCombatComponents(ComponentRegistry& registry);

// The template fields every in-game object shares: its IngameType.
template <class T>
ComponentTypeBuilder<T>& AddIngameObjectFields(ComponentTypeBuilder<T>& builder) {
    return builder.Enum("m_IngameType", &IngameObject::m_IngameType,
                        {{"GUN", IngameType::GUN}, {"ENEMY", IngameType::ENEMY}, {"BULLET", IngameType::BULLET},
                         {"ITEM", IngameType::ITEM}, {"DUMMY_TARGET", IngameType::DUMMY_TARGET},
                         {"GUN_PACKAGE", IngameType::GUN_PACKAGE}, {"BIG_GUN", IngameType::BIG_GUN}});
}

// The template fields of every character (enemies, guns, the big gun register them too):
// its type, collider, image and weapon parts.
template <class T>
ComponentTypeBuilder<T>& AddCharacterFields(ComponentTypeBuilder<T>& builder) {
    return AddIngameObjectFields(builder)
        .Field("m_Collider", &Character::m_Collider)
        .Field("m_Image", &Character::m_Image)
        .Field("m_MainParts", &Character::m_MainParts)
        .Field("m_MaxAttackSpeed", &Character::m_MaxAttackSpeed);
}

// The template fields of every weapon part.
template <class T>
ComponentTypeBuilder<T>& AddWeaponFields(ComponentTypeBuilder<T>& builder) {
    return builder.Field("m_ShootAnimName", &WeaponPart::m_ShootAnimName)
        .Field("m_GunPos", &WeaponPart::m_GunPos)
        .Field("m_FireEffect", &WeaponPart::m_FireEffect)
        .Field("m_Collider", &WeaponPart::m_Collider)
        .Field("m_DeadImage", &WeaponPart::m_DeadImage)
        .Field("m_ShootPattern", &WeaponPart::m_ShootPattern)
        .Field("m_PartSprite", &WeaponPart::m_PartSprite)
        .Enum("m_BulletExplosionColor", &WeaponPart::m_BulletExplosionColor,
              {{"NORMAL", BulletExplosionColor::NORMAL}, {"BLUE", BulletExplosionColor::BLUE},
               {"YELLOW", BulletExplosionColor::YELLOW}, {"GREEN", BulletExplosionColor::GREEN},
               {"PURPLE", BulletExplosionColor::PURPLE}, {"PINK", BulletExplosionColor::PINK}});
}

}  // namespace korvanta
