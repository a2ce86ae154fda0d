#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/bullet_explosion_color.h"
#include "combat/ingame_object.h"
#include "foundation/big_number.h"
#include "foundation/state_machine.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Collider2D;
class ParticleEmitter;
class SpriteRenderer;

// A pooled bullet fired by a normal shoot pattern. It flies straight at the point where its
// target stood when it was fired, accelerating within its speed limits, and is consumed by
// the first enemy collider it touches: the weapon's buffs first, then the damage, then an
// area blast or an end effect. Walls and a 6 s flight clock consume it too.
class Bullet : public IngameObject {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Bullet>& type);
    using ExecuteCallback = std::function<void(Transform&)>;

    static constexpr float kFlightTime = 6.0f;

    float m_Speed = 0.0f;
    float m_BaseSpeed = 0.0f;
    float m_MaxSpeed = 0.0f;
    float m_BaseMaxSpeed = 0.0f;
    float m_MinSpeed = 0.0f;
    float m_BaseMinSpeed = 0.0f;
    float m_Accel = 0.0f;
    float m_AccelTurn = 0.0f;
    float m_AoeDamage = 0.0f;
    BigNumber m_Damage;
    Ref<Collider2D> m_Collider;
    bool IsClearBullet = false;
    float m_Size = 1.0f;
    bool IsExecuted = false;
    Color m_BulletColor = Color::White();
    StateMachine<Bullet> m_StateMachine{this};
    Vec2 m_Direction{};
    float m_LifeTime = 0.0f;
    float m_LifeTime2 = 0.0f;
    float m_MaxLifeTime2 = kFlightTime;
    // The bullet's own copies of the weapon's buffs, made as it fires.
    std::vector<std::unique_ptr<Buff>> m_BuffInfos;
    std::string m_EndEffectName = "None";
    bool IsRotate = false;
    bool IsScaling = true;
    bool IsAoeExplode = false;
    bool IsImpactBullet = false;
    bool IsShakeCam = false;
    Ref<IngameObject> m_HitObject;
    BulletExplosionColor m_ExplosionColor = BulletExplosionColor::NORMAL;
    ExecuteCallback m_ExecuteCallback;
    int m_Side = 0;
    float m_CriticalChance = 0.0f;
    std::string m_SpriteName;

    // ---- life cycle ----
    void OnCreated() override { Init(); }
    void OnFrame() override { m_StateMachine.Update(); }
    void OnTriggerEnter(Collider2D& other) override;
    void Init() override;
    void Reset() override;

    // ---- set-up by the shoot pattern ----
    virtual void InitBullet(const BigNumber& damage, float speed, float maxSpeed, float minSpeed, float accel,
                            float accelTurn, IngameType targetType, const std::string& spriteName, int side,
                            float criticalChance);
    void SetSize(float size);
    void InitColor(Color c) { m_BulletColor = c; }
    Color BulletColor() const { return m_BulletColor; }
    // Appends copies of the templates, each carrying this bullet's damage as Value2: what a
    // bullet passes on does not change when its weapon fires again or is gone.
    void ApplyEffect(const std::vector<Buff*>& buffes);
    // Also switches the area blast on for any percentage but 0.
    void SetAoeDamage(float percentage);
    void SetGlowParticleColor(Color c);
    void AmplifyDamage(float percentage);
    virtual void FireTowardTarget(Vec2 target);

    // ---- the states' hooks ----
    virtual void OnMovingFoward();
    virtual void OnRunning();

    // ---- consumption ----
    void ApplyEffectOnShoot(IngameObject* io);
    void UpdateFacing();
    // sin(phase), remembered for the last phase asked about.
    static float Pulse(float phase);
    virtual void Execute();
    virtual void Execute2();
    void Explode();
    virtual void Destroy();

private:
    Ref<SpriteRenderer> m_Image;
    Ref<ParticleEmitter> m_ParticleSystem;
    bool IsDestroyImmediateByWall = true;
    bool IsAffectByBorder = true;
    bool IsPanting = true;
    float maxScale = 1.1f;
    float minScale = 1.0f;
    float pantingSpeed = 30.0f;

    void HitEnemy(Collider2D& other);
    void PutEndEffect() const;

    // The last direction UpdateFacing turned the picture to, and its angle.
    bool m_FacingKnown = false;
    Vec2 m_FacingDirection{};
    float m_FacingAngle = 0.0f;
};

}  // namespace korvanta
