#pragma once

#include <string_view>

#include "combat/character.h"
#include "combat/enemy_type.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Image;

// A character that walks the road and is shot at. The spawner takes it from its pool and
// sets it up; from then on it shows its health bar and damage numbers, pays its gold when it
// dies, and answers Msg_Win (stand still, hidden from targeting) and Msg_Deactive (back to
// the pool).
class Enemy : public Character {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Enemy>& type);
    static constexpr float kInvulableTime = 2.0f;

    int m_EnemyID = 1;
    EnemyType m_EnemyType = EnemyType::SMALL;

    void Init() override;
    void SetEnemyID(int id) { m_EnemyID = id; }
    void InitCharacterInfo(const CharacterInfo& chf) override;
    void InitSpecification(const BigNumber& maxHp, const BigNumber& damage, float speed, float maxSpeed, float accel,
                           int level, int rank) override;
    void OnRunning() override;
    void OnHit(const BigNumber& damage) override;
    using Character::OnHit;
    void Deactive() override;
    // Stops where it is and hides from the guns.
    void Win();
    bool HandleMessage(const Telegram& msg) override;

private:
    Ref<Image> m_UIHPProgress;
    float m_InvulableTime = kInvulableTime;
    double m_SpawnTime = 0.0;

    // The damage number goes up before the hit points are taken, so a killing hit shows its
    // damage and then the gold it pays.
    void OnHitArriving(const BigNumber& damage, Color color, std::string_view info) override;
    void OnHitTaken() override;
    // The kill: back to the pool, then EnemyKilled.
    void OnDeathBegan() override;
};

}  // namespace korvanta
