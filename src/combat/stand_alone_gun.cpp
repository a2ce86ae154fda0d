/*
 * Assembles a gun in code from a character object and a child weapon object, then registers it and
 * sets its level and weapon.
 */
#include "combat/stand_alone_gun.h"

#include <vector>

#include "combat/character.h"
#include "combat/sp_normal_shoot.h"
#include "combat/weapon_gun.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace korvanta {

Character* StandAloneGun::Make(Vec2 at, int weaponID, int level) {
    GameObject* object = GameObject::Create("Gun");
    object->transform().SetPosition(at);
    auto* gun = object->AddComponent<Character>();
    gun->m_IngameType = IngameType::GUN;
    GameObject* part = GameObject::Create("Weapon", &object->transform());
    auto* weapon = part->AddComponent<WeaponGun>();
    // The pattern must be in place before the weapon is set up, because WeaponPart::init connects
    // its callbacks and bullet configuration only to a pattern it finds.
    weapon->m_ShootPattern = part->AddComponent<SPNormalShoot>();
    gun->m_MainParts = {weapon};
    gun->RegisterInScene();
    gun->InitSpecification(BigNumber(1), BigNumber(0), 0, 0, 0, level, 1);
    gun->InitWeaponPart(std::vector<int>{weaponID}, level);
    gun->UpdateWeaponBulletInfo();
    return gun;
}

}  // namespace korvanta
