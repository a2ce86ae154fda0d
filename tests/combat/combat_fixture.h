#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/character.h"
#include "combat/combat_components.h"
#include "config/game_data.h"
#include "flow/game_manager.h"
#include "platform/circle_collider_2d.h"
#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace korvanta {

// An enemy as the spawner makes one, without the enemy's own rewards: a character of type
// ENEMY on an object tagged "Enemy" with a trigger circle. It counts its deaths.
class TestEnemy : public Character {
public:
    int deaths = 0;
    int waitEntries = 0;
    std::vector<std::string> hooks;

    void OnStartDead() override {
        ++deaths;
        hooks.push_back("dead");
        Character::OnStartDead();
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
    void SetUp() override { RegisterCombatComponents(ComponentRegistry::Instance()); }

    static TestEnemy* MakeEnemy(Vec2 at, const BigNumber& hp, float speed = 0.0f, float maxSpeed = 0.0f,
                                float accel = 0.0f, float radius = 0.3f) {
        GameObject* object = GameObject::Create("Enemy");
        object->SetTag("Enemy");
        object->transform().SetPosition(at);
        auto* collider = object->AddComponent<CircleCollider2D>();
        collider->SetRadius(radius);
        collider->SetIsTrigger(true);
        auto* enemy = object->AddComponent<TestEnemy>();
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
        GameData::Instance().LoadDataTextsFromResources();
        GameData::Instance().Load();
    }

    static void RunFrames(int count, float dt) {
        for (int i = 0; i < count; ++i) Engine::Instance().RunFrame(dt);
    }
};

}  // namespace korvanta
