/*
 * Runs a laser shot as a timed routine. Shoot marks the pattern busy, hands the ray its damage and
 * starts ShotRoutine, which takes the ray through charge, burn and fade before it marks the
 * pattern free again. Aim shows or hides the ray through Show, and disabling the component ends
 * the routine and shuts the ray off.
 */
#include "combat/sp_laser.h"

#include "combat/laser_damage.h"
#include "foundation/yielders.h"
#include "platform/component_registry.h"
#include "platform/line_renderer.h"
#include "platform/particle_emitter.h"
#include "platform/sound.h"

namespace korvanta {

bool SPLaser::Shoot(const Shot& shot) {
    SetShooting(true);
    // Every shot burns with its own damage, so a gun set up again at a higher level burns harder.
    _Damage = shot.damage;
    // With a shot damage of 200 and _DamagePercent 50 the ray is given 100.
    if (LaserDamage* ray = _Laser2.Get()) ray->SetDamage(_Damage * BigNumber(_DamagePercent / 100.0));
    StartRoutine(ShotRoutine());
    // No bullets appear, so the weapon plays no muzzle flash; the routine plays the laser's own
    // effect after the charge.
    return false;
}

Routine SPLaser::ShotRoutine() {
    if (LaserDamage* ray = _Laser2.Get()) ray->PreFire();
    co_await Yielders::Get(_PrefireTime);
    if (ParticleEmitter* effect = _FireEffect.Get()) effect->Play();
    if (LaserDamage* ray = _Laser2.Get()) ray->Fire();
    Sound::Play("laser");
    co_await Yielders::Get(_ShootTime);
    if (LaserDamage* ray = _Laser2.Get()) ray->StopFire();
    co_await Yielders::Get(kStopTime);
    SetShooting(false);
}

void SPLaser::OnEnabled() {
    // Show returns early when the state is unchanged, so the flag is cleared first to make the
    // next call really enable the line and the effect.
    m_Shown = false;
    Show(true);
}

void SPLaser::OnDisabled() {
    StopAllRoutines();
    if (ParticleEmitter* effect = _FireEffect.Get()) effect->Stop();
    // The stopped routine can no longer reach its own StopFire, so the ray's damage is ended here.
    if (LaserDamage* ray = _Laser2.Get()) ray->StopFire();
}

void SPLaser::Aim(const IngameObject* target) {
    if (IsLive()) Show(target != nullptr);
}

void SPLaser::Show(bool isShown) {
    if (isShown == m_Shown) return;
    m_Shown = isShown;
    if (LaserDamage* ray = _Laser2.Get()) {
        if (LineRenderer* line = ray->line.Get()) line->SetEnabled(isShown);
    }
    if (ParticleEmitter* effect = _FireEffect.Get()) effect->SetEnabled(isShown);
}

void SPLaser::Describe(ComponentTypeBuilder<SPLaser>& type) {
    type.Inherit<ShootPattern>()
        .Field("_Laser2", &SPLaser::_Laser2)
        .Field("_FireEffect", &SPLaser::_FireEffect)
        .Field("_PrefireTime", &SPLaser::_PrefireTime)
        .Field("_ShootTime", &SPLaser::_ShootTime)
        .Field("_DamagePercent", &SPLaser::_DamagePercent);
}

}  // namespace korvanta
