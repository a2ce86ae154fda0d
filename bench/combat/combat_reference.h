#pragma once

#include <cstdint>
#include <vector>

#include "foundation/big_number.h"
#include "platform/math_types.h"

namespace korvanta {

// One weapon of the reference fight, as the gun's configuration gives it at its level.
struct ReferenceWeapon {
    float reload = 1.0f;  // seconds between shots
    float range = 4.0f;
    int bulletAmount = 1;
    float speed = 1.0f;
    float minSpeed = 1.0f;
    float maxSpeed = 1.0f;
    float accel = 0.0f;
    bool rotates = false;  // the picture spins; otherwise it faces the flight
    bool blasts = false;   // a hit leaves a blast that hurts everything it covers
    float effectTime = 0.35f;  // the impact effect's length
    BigNumber damage;
};

// The combat work of a busy wave written as a plain data-oriented loop: the same guns
// choosing targets and firing, bullets flying and timing out, blasts, impact effects, and
// a contact phase over every collider (a kept sweep order, the pairs of the last frame in a
// flat set, the new ones told to the two sides), with nothing of the engine's objects,
// components or virtual calls. The engine's frame is measured against it.
class CombatReference {
public:
    struct Scene {
        std::vector<ReferenceWeapon> weapons;  // gun i carries weapons[i % size]
        int guns = 30;
        int enemies = 10;
        int looseBullets = 300;
    };
    explicit CombatReference(const Scene& scene);

    void RunFrame(float dt);
    // Keeps the loose bullets from timing out.
    void KeepFlying();

    int ColliderCount() const { return static_cast<int>(m_Sweep.size()); }
    int OverlapCount() const { return m_OverlapCount; }
    int BulletCount() const { return m_LiveBullets; }
    std::int64_t HitCount() const { return m_Hits; }

private:
    enum class Kind : std::uint8_t { Enemy, Bullet, Blast };
    struct Enemy {
        Vec2 at;
        BigNumber hp;
        float flash = 0.0f;
        std::uint32_t serial;
    };
    struct Gun {
        Vec2 at;
        int weapon;
        float reloadLeft = 0.0f;
        int target = -1;
        float turretAngle = 0.0f;
    };
    struct Bullet {
        Vec2 at;
        Vec2 direction;
        float speed, minSpeed, maxSpeed, accel;
        float lifeTime = 0.0f, lifeTime2 = 0.0f, maxLifeTime2;
        float angle = 0.0f;
        int weapon;  // -1: a loose bullet
        BigNumber damage;
        std::uint32_t serial = 0;  // 0: the slot is free
    };
    struct Blast {
        Vec2 at;
        float age = 0.0f;
        BigNumber damage;
        std::uint32_t serial = 0;  // 0: the slot is free
    };
    struct Effect {
        Vec2 at;
        float age = 0.0f;
        float length;
        Vec2 scale;
        float opacity = 1.0f;
    };
    // A collider as the sweep sees it; `index` points into the list of its kind.
    struct SweepEntry {
        float min, max, crossMin, crossMax;
        Vec2 center;
        float radius;
        std::uint32_t serial;
        Kind kind;
        int index;
    };
    struct Overlap {
        std::uint64_t key;
        int a, b;  // into m_Sweep
    };

    void RunGuns(float dt);
    void Fire(Gun& gun);
    void RunBullets(float dt);
    void RunBlastsAndEffects(float dt);
    void RunContacts();
    void UpdateSweep();
    void FindOverlaps();
    void Tell(const SweepEntry& a, const SweepEntry& b);
    void HitEnemy(int enemy, const BigNumber& damage);
    bool IsLive(const SweepEntry& e) const;
    static bool Reacts(Kind self, Kind other);
    int RandomEnemyInRange(Vec2 from, float range);
    template <class T>
    int TakeSlot(std::vector<T>& slots, std::vector<int>& free);

    // The flat set of last frame's pair keys (open addressing, linear probing; 0 is empty).
    bool WasTouching(std::uint64_t key) const;
    void RememberContacts();

    Scene m_Scene;
    std::vector<Enemy> m_Enemies;
    std::vector<Gun> m_Guns;
    std::vector<Bullet> m_Bullets;
    std::vector<Blast> m_Blasts;
    std::vector<Effect> m_Effects;
    std::vector<int> m_FreeBullets;
    std::vector<int> m_FreeBlasts;
    std::vector<SweepEntry> m_Sweep;  // in last frame's order along the axis
    std::vector<SweepEntry> m_Joined;  // colliders that came since the last contact phase
    std::vector<Overlap> m_Overlaps;
    std::vector<Overlap> m_Entered;
    std::vector<std::uint64_t> m_LastContacts;
    std::uint32_t m_NextSerial = 1;
    std::uint32_t m_Random = 12345;
    int m_OverlapCount = 0;
    int m_LiveBullets = 0;
    std::int64_t m_Hits = 0;
};

}  // namespace korvanta
