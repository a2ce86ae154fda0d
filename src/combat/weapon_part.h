#pragma once

#include <functional>
#include <string>
#include <vector>

#include "combat/buff.h"
#include "combat/bullet_explosion_color.h"
#include "combat/bullet_info.h"
#include "combat/character_part.h"
#include "combat/i_weapon_interface.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Animator;
class Collider2D;
class GameObject;
class ShootPattern;

// A weapon of a gun or of the big gun: it keeps or finds a target among the enemies in its
// range, counts its reload down and fires through its shoot pattern. It computes the damage
// of every shot and the configuration of its bullets, and owns the slow and poison templates
// its bullets carry.
class WeaponPart : public CharacterPart, public IWeaponInterface {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<WeaponPart>& type);
    using Callback = std::function<void()>;

    bool IsDead2 = false;
    bool IsFinishedShoot = true;
    std::string m_ShootAnimName = "ban";
    float m_CurrentReloadTime = 0.0f;
    Ref<GameObject> m_GunPos;
    Ref<Animator> m_FireEffect;
    Ref<Collider2D> m_Collider;
    Ref<GameObject> m_DeadImage;
    Callback onStartShootEvent;
    Callback onShootDoneEvent;
    Callback onDestroyEvent;
    Ref<ShootPattern> m_ShootPattern;
    float m_AttackRange = 0.0f;
    float m_ReloadTime = 0.0f;
    bool IsFacingToTarget = false;
    bool IsHoldingFire = false;
    BulletExplosionColor m_BulletExplosionColor = BulletExplosionColor::NORMAL;
    Ref<IngameObject> m_Target;
    Buff m_SlowBuff;
    Buff m_DamageOverTimeBuff;
    Buff m_AOEDamageBuff;
    BulletInfo m_BulletInfo;
    std::vector<Buff*> m_WeaponEffects;

    void init(int id, int level, int rank, Character* owner) override;
    void initEffect();
    void initReloadTime(float t);

    // The turning of the weapon image, every frame, also while the game is paused.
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
    virtual void ConfigBulletInfo();
    // The target rules of the per-frame step, without reloading or firing.
    void FindTarget();
    // FindTarget, then Fire, whatever the reload.
    void ForceFire();

    // IWeaponInterface
    IngameObject* GetTarget() const override { return m_Target.Get(); }
    Vec2 GetGunPos() const override;
    Vec2 GetFireDirection() const override;
    int GetBulletAmount() const override;
    BigNumber GetDamage() const override;
    float GetReloadTime() const override;
    float GetBulletBonusSpeed() const override { return 0.0f; }

    // Weapons take no damage and never count as dead.
    void OnHit(const BigNumber& /*damage*/, Vec2 /*hitPos*/, Color /*color*/, std::string_view /*info*/) override {}
    bool IsDead() const override { return false; }

private:
    // Keeps, drops or finds the target; false when the step ends for this frame.
    bool UpdateTarget();
};

}  // namespace korvanta
