/*
 * Carries one pooled shot from set-up through flight and back to its pool. InitBullet has to come
 * first, since it clears the buffs and flags that the other setters then fill; FireTowardTarget
 * fixes the direction and starts the forward state. A hit or a finished clock goes through Execute
 * or Execute2, while a wall calls Destroy alone, with no callback, blast or end effect. Reset
 * keeps the damage, blast percentage and effect name, because steps after Destroy still read them.
 */
#include "combat/bullet.h"

#include <algorithm>
#include <cmath>

#include "combat/aoe_explosion.h"
#include "combat/buff.h"
#include "combat/bullet_global_state.h"
#include "combat/bullet_move_foward_state.h"
#include "combat/bullet_waiting_state.h"
#include "combat/effect.h"
#include "foundation/simple_pool.h"
#include "foundation/utilss.h"
#include "platform/camera.h"
#include "platform/camera_shake.h"
#include "platform/collider_2d.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/particle_emitter.h"
#include "platform/sprite_renderer.h"
#include "config/sprite_manager.h"

namespace korvanta {

namespace {

float DeltaTime() { return FrameClock::Instance().DeltaTime(); }

bool IsNoEffect(const std::string& name) { return name.empty() || name == "None"; }

}  // namespace

void Bullet::Init() {
    m_StateMachine.SetCurrentState(BulletWaitingState::Instance());
    m_StateMachine.SetGlobalState(BulletGlobalState::Instance());
}

void Bullet::InitBullet(const BigNumber& damage, float speed, float maxSpeed, float minSpeed, float accel,
                        float accelTurn, IngameType targetType, const std::string& spriteName, int side,
                        float criticalChance) {
    m_Damage = damage;
    m_Speed = m_BaseSpeed = speed;
    m_MaxSpeed = m_BaseMaxSpeed = maxSpeed;
    m_MinSpeed = m_BaseMinSpeed = minSpeed;
    m_IngameType = IngameType::BULLET;
    m_Accel = accel;
    m_AccelTurn = accelTurn;
    m_TargetType = targetType;
    m_Side = side;
    m_CriticalChance = criticalChance;
    // ApplyEffect appends, so without this a reused bullet would also pass on the buffs of its
    // previous shot.
    m_BuffInfos.clear();
    m_SpriteName = spriteName;
    m_MaxLifeTime2 = kFlightTime;
    m_LifeTime2 = 0.0f;
    IsImpactBullet = false;
    m_EndEffectName = "None";
    IsExecuted = false;
    m_ExplosionColor = BulletExplosionColor::NORMAL;
    m_LifeTime = 0.0f;
    IsScaling = true;
    if (SpriteRenderer* image = m_Image.Get()) {
        image->transform().SetLocalRotation(0.0f);
        if (SpriteManager* catalogue = SpriteManager::Instance()) {
            if (const std::string* picture = catalogue->GetBulletSpriteByName(spriteName)) image->SetSprite(*picture);
        }
    }
    SetSize(1.0f);
}

void Bullet::SetSize(float size) {
    m_Size = size;
    if (SpriteRenderer* image = m_Image.Get()) image->transform().SetLocalScale({size, size});
}

void Bullet::ApplyEffect(const std::vector<Buff*>& buffes) {
    for (const Buff* buff : buffes) {
        if (buff == nullptr) continue;
        std::unique_ptr<Buff> copy = Buff::Copy(*buff);
        // Value2 takes the damage as it stands now, so AmplifyDamage has to run before ApplyEffect
        // if the buffs are to carry the raised amount.
        copy->SetValue2(m_Damage);
        m_BuffInfos.push_back(std::move(copy));
    }
}

void Bullet::SetAoeDamage(float percentage) {
    m_AoeDamage = percentage;
    IsAoeExplode = percentage != 0.0f;
}

void Bullet::SetGlowParticleColor(Color c) {
    if (ParticleEmitter* glow = m_ParticleSystem.Get()) glow->SetStartColor(c);
}

// Adds a percentage of the current damage: 200 with 15 becomes 230.
void Bullet::AmplifyDamage(float percentage) {
    if (percentage == 0.0f) return;
    m_Damage = m_Damage + m_Damage * BigNumber(percentage) / BigNumber(100);
}

void Bullet::FireTowardTarget(Vec2 target) {
    m_Direction = (target - transform().Position()).Normalized();
    UpdateFacing();
    m_StateMachine.ChangeState(BulletMoveFowardState::Instance());
}

void Bullet::OnMovingFoward() {
    const float dt = DeltaTime();
    // The upper limit is applied last and wins if the two limits cross. Speed 10 with acceleration
    // 5 over a 0.02 s frame gives 10.1.
    m_Speed = std::min(std::max(m_Speed + m_Accel * dt, m_MinSpeed), m_MaxSpeed);
    // One unit ahead is the aim point: no step goes past it.
    const float step = std::min(m_Speed * dt, m_Direction.Length());
    transform().Translate(m_Direction * step);
    UpdateFacing();
}

void Bullet::OnRunning() {
    const float dt = DeltaTime();
    if (SpriteRenderer* image = m_Image.Get()) {
        Transform& picture = image->transform();
        if (IsRotate) picture.SetRotation(picture.Rotation() + 360.0f * dt);
        if (IsScaling) {
            const float scale = std::clamp(picture.LocalScale().x + 5.0f * dt, 0.0f, m_Size);
            picture.SetLocalScale({scale, scale});
            if (scale == 1.0f) IsScaling = false;
        } else if (IsPanting) {
            // The sine runs from -1 to 1, so minScale is the middle of the swing: with 1.0 and 1.1
            // the picture moves between 0.9 and 1.1 times m_Size.
            const float pulse = Pulse(static_cast<float>(FrameClock::Instance().Time()) * pantingSpeed);
            const float scale = m_Size * (minScale + pulse * (maxScale - minScale));
            picture.SetLocalScale({scale, scale});
        }
    }
    if (m_LifeTime < kFlightTime) m_LifeTime += dt;
    // Both clocks gain the same time, so with the default limit this test fires first. The return
    // keeps a bullet already sent back to its pool from counting on.
    if (m_LifeTime >= kFlightTime) {
        Execute();
        return;
    }
    m_LifeTime2 += dt;
    if (m_LifeTime2 > m_MaxLifeTime2) Execute2();
}

// The starting pair is valid because sin(0) is 0. Bullets with different pantingSpeed values
// replace each other's entry, which costs extra sines but still returns the right value.
float Bullet::Pulse(float phase) {
    // Every panting bullet of a frame swells in step: one sine a frame for them all.
    static float lastPhase = 0.0f;
    static float lastPulse = 0.0f;
    if (phase != lastPhase) {
        lastPhase = phase;
        lastPulse = std::sin(phase);
    }
    return lastPulse;
}

void Bullet::UpdateFacing() {
    if (IsRotate) return;
    if (SpriteRenderer* image = m_Image.Get()) {
        // A bullet flies straight, so the angle is worked out once for each new direction.
        if (!m_FacingKnown || m_Direction != m_FacingDirection) {
            m_FacingDirection = m_Direction;
            m_FacingAngle = -Utilss::AngleBetweenVectors(Vec2::Up(), m_Direction);
            m_FacingKnown = true;
        }
        // Set on each call, even when the angle is cached, since InitBullet turns the picture back
        // to 0 while the cached direction survives reuse.
        image->transform().SetRotation(m_FacingAngle);
    }
}

void Bullet::OnTriggerEnter(Collider2D& other) {
    if (other.CompareTag("Wall")) {
        if (IsAffectByBorder && IsDestroyImmediateByWall) Destroy();
        return;
    }
    if (other.CompareTag("Bullet")) {
        if (IsClearBullet) other.gameObject().SendMessage("DestroyByClearBullet");
        return;
    }
    // IsExecuted stops a bullet that already struck one enemy from striking another collider it
    // also overlaps.
    if (m_TargetType != IngameType::ENEMY || IsExecuted || !other.CompareTag("Enemy")) return;
    HitEnemy(other);
}

void Bullet::HitEnemy(Collider2D& other) {
    const Vec2 position = transform().Position();
    IngameObject* io = other.gameObject().GetComponent<IngameObject>();
    // When the IngameObject is dead or missing, another damage taker on the same object is tried;
    // it gets the damage but no buffs. With none, the bullet flies on.
    if (io == nullptr || io->IsDead()) {
        ITakenDamage* target = other.gameObject().GetComponent<ITakenDamage>();
        if (target == nullptr) return;
        target->OnHit(m_Damage, position, m_BulletColor, "");
    } else {
        // Kept for Explode, which hands it to the blast as the character to ignore.
        m_HitObject = io;
        ApplyEffectOnShoot(io);
        io->OnHit(m_Damage, position, m_BulletColor, "");
    }
    if (IsShakeCam) CameraShake::ShakeMain();
    Execute();
}

void Bullet::ApplyEffectOnShoot(IngameObject* io) {
    if (io == nullptr) return;
    for (const std::unique_ptr<Buff>& buff : m_BuffInfos) io->AddBuff(buff.get());
}

void Bullet::Execute() {
    // Runs before Destroy, because Reset clears the callback.
    if (m_ExecuteCallback) m_ExecuteCallback(transform());
    if (IsAoeExplode) Explode();
    else Destroy();
    // The end effect can follow Destroy because Reset leaves position, effect name and colour
    // alone.
    if (!IsImpactBullet) PutEndEffect();
    IsExecuted = true;
}

// Ends the bullet as Execute does, but without the end effect and without setting IsExecuted.
void Bullet::Execute2() {
    if (m_ExecuteCallback) m_ExecuteCallback(transform());
    if (IsAoeExplode) Explode();
    else Destroy();
}

void Bullet::PutEndEffect() const {
    if (IsNoEffect(m_EndEffectName)) return;
    const Vec2 position = transform().Position();
    const float y = Camera::MainView().WorldToViewport(position).y;
    // Tests the height alone: at viewport y 1.02 the effect is dropped, while a bullet beyond the
    // left or right edge still gets it.
    if (y <= 0.0f || y >= 1.0f) return;
    if (GameObject* effect = Effect::PutEffect(m_EndEffectName, position)) {
        if (Effect* component = effect->GetComponent<Effect>()) component->SetColor(m_ExplosionColor);
    }
}

void Bullet::Explode() {
    Destroy();
    const Vec2 position = transform().Position();
    if (SimplePool::Find("AoeEffect") == nullptr) return;
    GameObject* blast = SimplePool::Spawn("AoeEffect", position, 0.0f);
    if (blast == nullptr) return;
    if (AoeExplosion* explosion = blast->GetComponent<AoeExplosion>()) {
        // The blast takes a percentage of the bullet's damage: 200 at 50 gives 100.
        explosion->Setup(m_Damage * BigNumber(m_AoeDamage) / BigNumber(100), position, this, m_HitObject.Get());
    }
}

// Reset comes before Despawn so that the object enters the pool already waiting and without its
// callback.
void Bullet::Destroy() {
    Reset();
    UnregisterInScene();
    SimplePool::Despawn(&gameObject());
}

void Bullet::Reset() {
    m_LifeTime = 0.0f;
    m_LifeTime2 = 0.0f;
    m_Size = 1.0f;
    transform().SetLocalScale(Vec2::One());
    m_StateMachine.ChangeState(BulletWaitingState::Instance());
    m_ExecuteCallback = nullptr;
    m_Speed = m_BaseSpeed;
    m_MaxSpeed = m_BaseMaxSpeed;
    m_MinSpeed = m_BaseMinSpeed;
}

void Bullet::Describe(ComponentTypeBuilder<Bullet>& type) {
    type.Inherit<IngameObject>()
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
}

}  // namespace korvanta
