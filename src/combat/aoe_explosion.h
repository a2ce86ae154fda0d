#pragma once

#include "foundation/ingame_type.h"
#include "foundation/big_number.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

class Bullet;
class IngameObject;

// The area blast of an exploding bullet (the pooled "AoeEffect"): for 3 s every enemy that
// enters its trigger (those already inside when it appears included) takes its damage once
// per entry. It applies no buffs; its radius is its collider's.
class AoeExplosion : public Behaviour {
public:
    static constexpr float kLifeTime = 3.0f;

    Color m_AoeColor = Color::White();
    float m_LifeTime = 0.0f;
    Ref<Bullet> m_Owner;
    BigNumber m_Damage;
    Ref<IngameObject> m_IgnoreCharacter;

    void Setup(const BigNumber& damage, Vec2 pos, Bullet* owner, IngameObject* ignore);

    // Counts also while the game is paused.
    void OnFrame() override;
    void OnTriggerEnter(Collider2D& other) override;

private:
    // The owner's target kind when it exploded: the owner goes back to its pool at once.
    IngameType m_TargetType = IngameType::ENEMY;
};

}  // namespace korvanta
