#pragma once

#include "combat/shoot_pattern.h"
#include "foundation/big_number.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class LaserDamage;
class ParticleEmitter;

// The laser pattern: each shot charges for _PrefireTime, burns along the ray for _ShootTime,
// then fades for 0.2 s before it reports the shot done.
class SPLaser : public ShootPattern {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<SPLaser>& type);
    static constexpr float kStopTime = 0.2f;

    Ref<LaserDamage> _Laser2;
    Ref<ParticleEmitter> _FireEffect;
    float _ShootTime = 0.0f;
    // The damage of the latest shot.
    BigNumber _Damage;

    bool Shoot(const Shot& shot) override;
    // The ray and its fire effect show only while the weapon has a target.
    void Aim(const IngameObject* target) override;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    float _PrefireTime = 1.2f;
    float _DamagePercent = 100.0f;

    Routine ShotRoutine();
    void Show(bool isShown);
    bool m_Shown = true;
};

}  // namespace korvanta
