/*
 * Builds the smallest scenes in which guns, enemies and their weapons can run without a level.
 * SetUp() registers the component types, and the static helpers then create objects by hand or
 * from the shipped assets. A typical test makes a gun and an enemy, runs frames with a chosen time
 * step and reads the counters in GunRig and TestEnemy. The pointers handed out refer to components
 * that belong to their game objects, so they are valid only as long as those objects exist.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_components.h"
#include "combat/character.h"
#include "combat/combat_components.h"
#include "combat/laser_damage.h"
#include "combat/sp_laser.h"
#include "combat/sp_normal_shoot.h"
#include "combat/weapon_gun.h"
#include "config/game_data.h"
#include "flow/game_manager.h"
#include "platform/circle_collider_2d.h"
#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/line_renderer.h"
#include "platform/resources.h"
#include "config/sprite_manager.h"
#include "ui/ui_components.h"

namespace korvanta {

// An enemy as the spawner makes one, without the enemy's own rewards: a character of type
// ENEMY on an object tagged "Enemy" with a trigger circle. It counts its deaths.
class TestEnemy : public Character {
public:
    int deaths = 0;
    int waitEntries = 0;
    // Names of the hooks in the order they were called, for tests that care about the sequence and
    // not just the counts.
    std::vector<std::string> hooks;

    void OnDeathBegan() override {
        ++deaths;
        hooks.push_back("dead");
    }
    void OnStartWait() override {
        ++waitEntries;
        hooks.push_back("wait");
    }
    void OnStartMovingByWay() override { hooks.push_back("move"); }
    void OnStartGunFire() override { hooks.push_back("fire"); }
};

class CombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration comes before any test body, because templates name their components by type
        // and those names have to be known when one is instantiated.
        ComponentRegistry& registry = ComponentRegistry::Instance();
        RegisterPlatformComponents(registry);
        RegisterUiComponents(registry);
        RegisterBoardComponents(registry);
        RegisterCombatComponents(registry);
    }

    // A gun with one weapon on a child object: a normal pattern, or the laser with its ray
    // from the gun up to (0, laserLength) above it.
    struct GunRig {
        Character* gun = nullptr;
        WeaponGun* weapon = nullptr;
        // Either this or the laser and ray pair below is set, depending on the weapon; the others
        // stay null.
        SPNormalShoot* normal = nullptr;
        SPLaser* laser = nullptr;
        LaserDamage* ray = nullptr;
        // Stays 0 until CountShots() has been applied to the rig.
        int shots = 0;
    };

    // The order of the steps matters: the type, the weapon part and its shoot pattern are in place
    // before the gun is registered and initialised, and the bullet info is refreshed last, once
    // the part has its weapon and level.
    static GunRig MakeGun(Vec2 at, int weaponID, int level = 1, int rank = 1, float laserLength = 6.0f) {
        GunRig rig;
        GameObject* object = GameObject::Create("Gun");
        object->transform().SetPosition(at);
        rig.gun = object->AddComponent<Character>();
        rig.gun->m_IngameType = IngameType::GUN;
        GameObject* part = GameObject::Create("Weapon", &object->transform());
        part->transform().SetLocalPosition({0, 0});
        rig.weapon = part->AddComponent<WeaponGun>();
        if (weaponID == kLaserWeapon) {
            GameObject* rayObject = GameObject::Create("Ray", &part->transform());
            GameObject* start = GameObject::Create("Start", &rayObject->transform());
            GameObject* end = GameObject::Create("End", &rayObject->transform());
            GameObject* drawnEnd = GameObject::Create("DrawnEnd", &rayObject->transform());
            // Local to the ray, which sits on the gun, so the default length ends the ray 6 units
            // above it.
            end->transform().SetLocalPosition({0, laserLength});
            rig.ray = rayObject->AddComponent<LaserDamage>();
            rig.ray->StartPoint = start;
            rig.ray->EndPoint = end;
            rig.ray->EndPointTmp = drawnEnd;
            rig.ray->line = rayObject->AddComponent<LineRenderer>();
            rig.laser = part->AddComponent<SPLaser>();
            rig.laser->_Laser2 = rig.ray;
            rig.laser->_ShootTime = 1.5f;
            rig.weapon->m_ShootPattern = rig.laser;
        } else {
            rig.normal = part->AddComponent<SPNormalShoot>();
            rig.weapon->m_ShootPattern = rig.normal;
        }
        rig.gun->m_MainParts = {rig.weapon};
        rig.gun->RegisterInScene();
        // Health is 1 and all speeds are 0, so the gun stands still.
        rig.gun->InitSpecification(BigNumber(1), BigNumber(0), 0, 0, 0, level, rank);
        // One weapon number for the one entry in m_MainParts.
        rig.gun->InitWeaponPart(std::vector<int>{weaponID}, level);
        rig.gun->UpdateWeaponBulletInfo();
        return rig;
    }

    // Counts the shots of a set-up gun.
    static void CountShots(GunRig& rig) {
        // The handler keeps the address of this counter. The rig must therefore stay where it is,
        // and stay alive, for as long as the gun can shoot; a copy of it would not see the count.
        int* shots = &rig.shots;
        // The previous handler is captured before it is replaced and is still called after
        // counting, so whatever the weapon had attached goes on working. Applying this twice to
        // one rig would count each shot twice.
        rig.weapon->onStartShootEvent = [shots, fire = rig.weapon->onStartShootEvent] {
            ++*shots;
            if (fire) fire();
        };
    }

    // The shipped catalogue, its dictionaries built and its effects preloaded.
    static SpriteManager* MakeSpriteManager() {
        GameObject* object = GameObject::Instantiate(Resources::Instance().LoadTemplate("Ingame/SpriteManager"));
        // Null means that the template could not be turned into an object; callers have to check
        // for it.
        if (object == nullptr) return nullptr;
        SpriteManager* catalogue = object->GetComponent<SpriteManager>();
        catalogue->Init();
        catalogue->PreloadEffects();
        return catalogue;
    }

    static constexpr int kBlaster = 1;
    static constexpr int kGatling = 2;
    static constexpr int kFrost = 3;
    static constexpr int kPoison = 4;
    static constexpr int kRocket = 5;
    // The one number MakeGun() tests for; every other weapon gets the normal pattern.
    static constexpr int kLaserWeapon = 6;

    // With the default speeds the enemy stays where it is put, which keeps distances to a gun
    // fixed during a test.
    static TestEnemy* MakeEnemy(Vec2 at, const BigNumber& hp, float speed = 0.0f, float maxSpeed = 0.0f,
                                float accel = 0.0f, float radius = 0.3f) {
        GameObject* object = GameObject::Create("Enemy");
        object->SetTag("Enemy");
        object->transform().SetPosition(at);
        auto* collider = object->AddComponent<CircleCollider2D>();
        collider->SetRadius(radius);
        // A trigger reports overlaps without pushing other bodies away.
        collider->SetIsTrigger(true);
        auto* enemy = object->AddComponent<TestEnemy>();
        // The type is set before registration, as in MakeGun(), so the scene never holds this
        // character without it.
        enemy->m_IngameType = IngameType::ENEMY;
        enemy->m_Collider = collider;
        enemy->RegisterInScene();
        enemy->InitSpecification(hp, BigNumber(0), speed, maxSpeed, accel, 1, 1);
        return enemy;
    }

    static GameManager* MakeGameManager() {
        return GameObject::Create("GameManager")->AddComponent<GameManager>();
    }

    // The shipped configuration tables.
    static void LoadGameData() {
        // The texts have to be read before Load() can build the tables from them.
        GameData::Instance().LoadDataTextsFromResources();
        GameData::Instance().Load();
    }

    // The simulated time is count times dt: 60 frames of 0.05 make 3 seconds.
    static void RunFrames(int count, float dt) {
        for (int i = 0; i < count; ++i) Engine::Instance().RunFrame(dt);
    }
};

}  // namespace korvanta
