#pragma once

#include <functional>
#include <string>
#include <vector>

#include "combat/shot.h"
#include "platform/component.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Bullet;
class BulletInfo;
class IngameObject;

// How a weapon's shot is produced: a component next to the weapon. The weapon hands it its
// bullet configuration when it is set up and the shot whenever it fires; the pattern tells
// the weapon back only through its callbacks.
class ShootPattern : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<ShootPattern>& type);
    using Callback = std::function<void()>;

    const BulletInfo* m_BulletInfo = nullptr;
    std::vector<Callback> onShotDoneCallback;
    std::vector<Callback> onStartShootCallback;
    std::vector<Callback> onBulletAppearCallback;
    std::vector<Callback> onPreFireDoneCallback;
    Callback m_SpecialCallback;
    Callback m_BulletImpactCallback;

    virtual void init(int /*weaponLevel*/) {}
    virtual void Shoot(const Shot& shot) = 0;
    // The weapon's target, every frame, also while the game is paused.
    virtual void Aim(const IngameObject* /*target*/) {}
    virtual void StopShot() {}
    virtual void OnShotDone();
    virtual void OnStartShoot();
    virtual void OnPreFireDone();
    virtual void OnBulletAppear();
    virtual void SetSpecialCallback(Callback callback) { m_SpecialCallback = std::move(callback); }
    // Sets a bullet of the shot up from the bullet configuration and the shot's damage.
    virtual void ConfigBullet(Bullet& bl, const Shot& shot);
    virtual std::string GetBulletSpriteName(const std::string& /*root*/, int /*level*/) const { return {}; }
    virtual void Reset() {}

    // Empties the shot-done, start and bullet-appear callbacks.
    void ClearAllEvent();
    void SetBulletInfo(const BulletInfo* info) { m_BulletInfo = info; }

private:
    float m_FireRate = 0.2f;
    std::string m_BulletSpriteName;

    static void Invoke(const std::vector<Callback>& callbacks);
};

}  // namespace korvanta
