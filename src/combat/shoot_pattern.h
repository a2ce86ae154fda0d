#pragma once

#include <string>

#include "combat/shot.h"
#include "platform/component.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Bullet;
class BulletInfo;
class IngameObject;

// How a weapon's shot is produced: a component next to the weapon. The weapon hands it its
// bullet configuration when it is set up and the shot whenever it fires, and asks it whether
// a shot is still going on; the pattern never calls the weapon back.
class ShootPattern : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<ShootPattern>& type);
    const BulletInfo* m_BulletInfo = nullptr;

    virtual void init(int /*weaponLevel*/) {}
    // Fires the shot; true when its bullets appeared (the weapon shows its muzzle flash).
    virtual bool Shoot(const Shot& shot) = 0;
    // The weapon's target, every frame, also while the game is paused.
    virtual void Aim(const IngameObject* /*target*/) {}
    virtual void StopShot() {}
    // A shot is still going on (a laser's burn): the weapon turns and fires again only after it.
    bool IsShooting() const { return m_Shooting; }
    // Sets a bullet of the shot up from the bullet configuration and the shot's damage.
    virtual void ConfigBullet(Bullet& bl, const Shot& shot);
    virtual std::string GetBulletSpriteName(const std::string& /*root*/, int /*level*/) const { return {}; }
    // Forgets a shot going on: the weapon is set up again.
    void Reset() { m_Shooting = false; }
    void SetBulletInfo(const BulletInfo* info) { m_BulletInfo = info; }

protected:
    void SetShooting(bool shooting) { m_Shooting = shooting; }

private:
    float m_FireRate = 0.2f;
    std::string m_BulletSpriteName;
    bool m_Shooting = false;
};

}  // namespace korvanta
