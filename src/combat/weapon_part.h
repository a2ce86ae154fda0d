#pragma once

#include <functional>
#include <string>
#include <vector>

#include "combat/buff.h"
#include "combat/bullet_explosion_color.h"
#include "combat/bullet_info.h"
#include "combat/character_part.h"
#include "combat/shot.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Animator;
class Collider2D;
class GameObject;
class ShootPattern;

// A weapon of a gun or of the big gun: it keeps or finds a target among the enemies in its
// range, counts its reload down and fires through its shoot pattern, handing it the shot. It
// computes the damage of every shot and the configuration of its bullets, and owns the slow
// and poison templates its bullets carry.
class WeaponPart : public CharacterPart {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<WeaponPart>& type);
    using Callback = std::function<void()>;

    bool IsDead2 = false;
    float m_CurrentReloadTime = 0.0f;
    Ref<Animator> m_FireEffect;
    Ref<Collider2D> m_Collider;
    Callback onStartShootEvent;
    Callback onDestroyEvent;
    Ref<ShootPattern> m_ShootPattern;
    float m_AttackRange = 0.0f;
    float m_ReloadTime = 0.0f;
    bool IsFacingToTarget = false;
    bool IsHoldingFire = false;
    Ref<IngameObject> m_Target;
    Buff m_SlowBuff;
    Buff m_DamageOverTimeBuff;
    Buff m_AOEDamageBuff;
    BulletInfo m_BulletInfo;
    std::vector<Buff*> m_WeaponEffects;

    void init(int id, int level, int rank, Character* owner) override;
    void initEffect();
    void initReloadTime(float t);

    // The turning of the weapon image and the pattern's aim, every frame, also while the
    // game is paused.
    void OnFrame() override;

    virtual void OnRunning() {}
    // The per-frame step, run by the owner while its weapons run.
    virtual void OnWeaponRunning();
    virtual void OnReloading();
    virtual void OnFacingToTarget();
    virtual void Fire();
    virtual void PlayFireEffect();
    virtual void PlayAnimFire();
    virtual bool IsReadyToShoot() const;
    // The last shot is over (a laser burns for a while): the weapon may turn and fire again.
    bool IsShotDone() const;
    virtual void ConfigBulletInfo();
    // The target rules of the per-frame step, without reloading or firing.
    void FindTarget();
    // FindTarget, then Fire, whatever the reload.
    void ForceFire();

    IngameObject* GetTarget() const { return m_Target.Get(); }
    virtual Vec2 GetGunPos() const;
    virtual int GetBulletAmount() const;
    virtual BigNumber GetDamage() const;
    virtual float GetReloadTime() const;
    virtual float GetBulletBonusSpeed() const { return 0.0f; }

    // Weapons take no damage and never count as dead.
    void OnHit(const BigNumber& /*damage*/, Vec2 /*hitPos*/, Color /*color*/, std::string_view /*info*/) override {}
    bool IsDead() const override { return false; }

private:
    std::string m_ShootAnimName = "ban";
    Ref<GameObject> m_GunPos;
    Ref<GameObject> m_DeadImage;
    BulletExplosionColor m_BulletExplosionColor = BulletExplosionColor::NORMAL;

    // Keeps, drops or finds the target; false when the step ends for this frame.
    bool UpdateTarget();
    // The shot as the weapon would fire it now.
    Shot CurrentShot() const;
};

}  // namespace korvanta
