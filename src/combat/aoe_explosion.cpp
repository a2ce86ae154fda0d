/*
 * Runs one pooled area blast: Setup loads it and restarts its clock, OnTriggerEnter damages what
 * touches it, and OnFrame returns it to the pool.
 */
#include "combat/aoe_explosion.h"

#include "combat/bullet.h"
#include "combat/ingame_object.h"
#include "foundation/simple_pool.h"
#include "platform/collider_2d.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"

namespace korvanta {

void AoeExplosion::Setup(const BigNumber& damage, Vec2 pos, Bullet* owner, IngameObject* ignore) {
    transform().SetPosition(pos);
    // The object comes from a pool, so an old clock would end the new blast early.
    m_LifeTime = 0.0f;
    m_Owner = owner;
    m_Damage = damage;
    m_IgnoreCharacter = ignore;
    m_TargetType = owner != nullptr ? owner->m_TargetType : IngameType::ENEMY;
    m_AoeColor = owner != nullptr ? owner->BulletColor() : Color::White();
}

void AoeExplosion::OnFrame() {
    m_LifeTime += FrameClock::Instance().DeltaTime();
    if (m_LifeTime >= kLifeTime) SimplePool::Despawn(&gameObject());
}

void AoeExplosion::OnTriggerEnter(Collider2D& other) {
    if (m_TargetType != IngameType::ENEMY || !other.CompareTag("Enemy")) return;
    const Vec2 position = transform().Position();
    IngameObject* io = other.gameObject().GetComponent<IngameObject>();
    // Without a living IngameObject the target can still take the damage through ITakenDamage. The
    // return below keeps a null or dead one from reaching the last OnHit.
    if (io == nullptr || io->IsDead()) {
        if (ITakenDamage* target = other.gameObject().GetComponent<ITakenDamage>()) {
            target->OnHit(m_Damage, position, m_AoeColor, "");
        }
        return;
    }
    io->OnHit(m_Damage, position, m_AoeColor, "");
}

}  // namespace korvanta
