#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/big_number.h"
#include "platform/component.h"
#include "platform/math_types.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Bullet;
class BulletInfo;
class IWeaponInterface;
class WeaponPart;

// How a weapon's shot is produced: a component next to the weapon. The weapon hands it its
// bullet configuration and itself as interface when it is set up.
class ShootPattern : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<ShootPattern>& type);
    using Callback = std::function<void()>;

    BulletInfo* m_BulletInfo = nullptr;
    float m_FireRate = 0.2f;
    IWeaponInterface* m_WeaponInterface = nullptr;
    std::vector<Callback> onShotDoneCallback;
    std::vector<Callback> onStartShootCallback;
    std::vector<Callback> onBulletAppearCallback;
    std::vector<Callback> onPreFireDoneCallback;
    Callback m_SpecialCallback;
    Callback m_BulletImpactCallback;
    std::string m_BulletSpriteName;
    // Shots go this way instead of the weapon's direction when set.
    std::optional<Vec2> m_FixedDirection;

    virtual void init(int /*weaponLevel*/) {}
    virtual void Shoot() = 0;
    virtual void StopShot() {}
    virtual void OnShotDone();
    virtual void OnStartShoot();
    virtual void OnPreFireDone();
    virtual void OnBulletAppear();
    virtual void SetSpecialCallback(Callback callback) { m_SpecialCallback = std::move(callback); }
    virtual void ConfigBullet(Bullet& bl);
    virtual Vec2 GetGunPos() const;
    virtual Vec2 GetFireDirection() const;
    virtual std::string GetBulletSpriteName(const std::string& /*root*/, int /*level*/) const { return {}; }
    virtual void Reset() {}

    // Empties the shot-done, start and bullet-appear callbacks.
    void ClearAllEvent();
    void SetBulletInfo(BulletInfo* info) { m_BulletInfo = info; }
    void SetWeaponInterface(IWeaponInterface* weapon) { m_WeaponInterface = weapon; }
    // The weapon behind the interface, nullptr without one.
    WeaponPart* GetWeapon() const;
    // Asks the weapon for its damage, stores it in the bullet configuration and returns the
    // configuration's damage.
    BigNumber GetDamage();
    // The weapon's, 1 without a weapon.
    int GetBulletAmount() const;
    float GetBonusBulletSpeed() const;
    float GetAttackRate() const;

private:
    static void Invoke(const std::vector<Callback>& callbacks);
};

}  // namespace korvanta
