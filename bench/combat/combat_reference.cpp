/*
 * Steps a fight of fixed guns and enemies over flat vectors, with no object per collider. A frame
 * fires the guns, moves bullets, ages blasts and effects, then sorts the colliders along one axis,
 * finds touching pairs and acts on those that did not touch in the previous frame. Bullets and
 * blasts live in reusable slots, and a serial number tells a slot's present owner from an earlier
 * one. New colliders wait in m_Joined until the next contact phase merges them, so the sweep list
 * stays unchanged while hits are handled.
 */
#include "combat_reference.h"

#include <algorithm>
#include <cmath>

namespace korvanta {

namespace {

constexpr float kEnemyRadius = 0.3f;
constexpr float kBulletRadius = 0.12f;
constexpr float kBlastRadius = 1.2f;
constexpr float kBlastTime = 3.0f;
constexpr float kFlightTime = 6.0f;
constexpr float kFlashTime = 0.1f;
constexpr float kTwoPi = 6.2831853f;

// The smaller serial goes in the high half, so a pair has one key whichever collider comes first:
// (7,3) and (3,7) both give 3 << 32 | 7. Serials start at 1, so no key equals the 0 that marks an
// empty entry.
std::uint64_t Key(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

// The mask must be a power of two minus one, so that it keeps the low bits of the shifted product
// as an index.
std::size_t Slot(std::uint64_t key, std::size_t mask) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

float OutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace

// Enemies take the first serials, which puts them in the high half of a pair key with any bullet
// or blast. With guns in the scene, the weapon list must not be empty, because its size is the
// divisor that deals weapons out.
CombatReference::CombatReference(const Scene& scene) : m_Scene(scene) {
    for (int i = 0; i < scene.enemies; ++i) {
        // Rows of five: enemy 7 has column 2 and row 1, so it stands at (0, 0.4).
        const Vec2 at{static_cast<float>(i % 5) * 0.6f - 1.2f, static_cast<float>(i / 5) * 0.8f - 0.4f};
        m_Enemies.push_back({at, BigNumber(1.0, 90), 0.0f, m_NextSerial++});
        m_Joined.push_back({0, 0, 0, 0, at, kEnemyRadius, m_Enemies.back().serial, Kind::Enemy, i});
    }
    for (int i = 0; i < scene.guns; ++i) {
        const float angle = static_cast<float>(i) * kTwoPi / static_cast<float>(scene.guns);
        m_Guns.push_back({Vec2(std::cos(angle), std::sin(angle)) * 3.5f, i % static_cast<int>(scene.weapons.size())});
    }
    for (int i = 0; i < scene.looseBullets; ++i) {
        const float angle = static_cast<float>(i) * kTwoPi / static_cast<float>(scene.looseBullets);
        const Vec2 at = Vec2(std::cos(angle), std::sin(angle)) * (20.0f + static_cast<float>(i % 5));
        const int slot = TakeSlot(m_Bullets, m_FreeBullets);
        m_Bullets[slot] = {at, at.Normalized(), 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, kFlightTime, 0.0f, -1,
                           BigNumber(1), m_NextSerial++};
        m_Joined.push_back({0, 0, 0, 0, at, kBulletRadius, m_Bullets[slot].serial, Kind::Bullet, slot});
    }
    // The size must be a power of two for the mask in WasTouching, and the table needs empty
    // entries before the first lookup.
    m_LastContacts.assign(1024, 0);
}

// Returns an index because growing the vector can move its elements. A reused slot still holds its
// old contents until the caller overwrites them.
template <class T>
int CombatReference::TakeSlot(std::vector<T>& slots, std::vector<int>& free) {
    if (free.empty()) {
        slots.emplace_back();
        return static_cast<int>(slots.size()) - 1;
    }
    const int slot = free.back();
    free.pop_back();
    return slot;
}

// Guns run before bullets, so a new shot already moves in the frame that fires it. Contacts come
// last and see the final positions.
void CombatReference::RunFrame(float dt) {
    RunGuns(dt);
    RunBullets(dt);
    RunBlastsAndEffects(dt);
    RunContacts();
}

// Must be called again before six seconds of fight time pass; bullets fired by guns keep ageing.
void CombatReference::KeepFlying() {
    for (Bullet& b : m_Bullets) {
        if (b.serial != 0 && b.weapon < 0) b.lifeTime = b.lifeTime2 = 0.0f;
    }
}

int CombatReference::RandomEnemyInRange(Vec2 from, float range) {
    int inRange = 0;
    for (const Enemy& e : m_Enemies) inRange += Vec2::Distance(e.at, from) <= range ? 1 : 0;
    if (inRange == 0) return -1;
    // The generator starts from a fixed seed, so the same scene and steps repeat the same choices.
    // Its state must not be zero, or it would stay zero.
    m_Random ^= m_Random << 13;
    m_Random ^= m_Random >> 17;
    m_Random ^= m_Random << 5;
    int pick = static_cast<int>(m_Random % static_cast<std::uint32_t>(inRange));
    for (int i = 0; i < static_cast<int>(m_Enemies.size()); ++i) {
        // The pick counts down only on enemies in range. With 2, 5 and 7 in range and a pick of 1,
        // enemy 2 lowers it to 0 and enemy 5 is returned.
        if (Vec2::Distance(m_Enemies[i].at, from) <= range && pick-- == 0) return i;
    }
    return -1;
}

void CombatReference::RunGuns(float dt) {
    for (Gun& gun : m_Guns) {
        const ReferenceWeapon& weapon = m_Scene.weapons[gun.weapon];
        if (gun.reloadLeft > 0.0f) gun.reloadLeft -= dt;
        // A target is kept while it stays in range, so the random search runs only for guns
        // without one.
        if (gun.target < 0) gun.target = RandomEnemyInRange(gun.at, weapon.range);
        if (gun.target < 0) continue;
        const Vec2 d = m_Enemies[gun.target].at - gun.at;
        if (d.Length() > weapon.range) {
            gun.target = -1;
            continue;
        }
        gun.turretAngle = std::atan2(d.x, d.y);
        if (gun.reloadLeft <= 0.0f) Fire(gun);
    }
}

void CombatReference::Fire(Gun& gun) {
    const ReferenceWeapon& weapon = m_Scene.weapons[gun.weapon];
    gun.reloadLeft = weapon.reload;
    const Vec2 direction = (m_Enemies[gun.target].at - gun.at).Normalized();
    // All bullets of a shot start at the same point with the same direction and speed.
    for (int i = 0; i < weapon.bulletAmount; ++i) {
        const int slot = TakeSlot(m_Bullets, m_FreeBullets);
        m_Bullets[slot] = {gun.at, direction, weapon.speed, weapon.minSpeed, weapon.maxSpeed, weapon.accel, 0.0f, 0.0f,
                           30.0f, std::atan2(direction.x, direction.y), gun.weapon, weapon.damage, m_NextSerial++};
        m_Joined.push_back({0, 0, 0, 0, gun.at, kBulletRadius, m_Bullets[slot].serial, Kind::Bullet, slot});
    }
}

void CombatReference::RunBullets(float dt) {
    // Counted before the time-out and contact checks, so bullets that end in this frame are still
    // included.
    m_LiveBullets = 0;
    for (int i = 0; i < static_cast<int>(m_Bullets.size()); ++i) {
        Bullet& b = m_Bullets[i];
        if (b.serial == 0) continue;
        ++m_LiveBullets;
        b.speed = std::min(std::max(b.speed + b.accel * dt, b.minSpeed), b.maxSpeed);
        // The direction has unit length, so a bullet moves at most one unit a frame however fast
        // it is.
        b.at += b.direction * std::min(b.speed * dt, b.direction.Length());
        if (b.weapon >= 0 && m_Scene.weapons[b.weapon].rotates) b.angle += 360.0f * dt;
        if (b.lifeTime < kFlightTime) b.lifeTime += dt;
        b.lifeTime2 += dt;
        if (b.lifeTime >= kFlightTime || b.lifeTime2 > b.maxLifeTime2) {
            // Only the slot is released here; the sweep entry keeps the old serial and UpdateSweep
            // drops it.
            b.serial = 0;
            m_FreeBullets.push_back(i);
        }
    }
}

void CombatReference::RunBlastsAndEffects(float dt) {
    for (int i = 0; i < static_cast<int>(m_Blasts.size()); ++i) {
        Blast& blast = m_Blasts[i];
        if (blast.serial == 0) continue;
        blast.age += dt;
        if (blast.age >= kBlastTime) {
            blast.serial = 0;
            m_FreeBlasts.push_back(i);
        }
    }
    for (std::size_t i = 0; i < m_Effects.size();) {
        Effect& e = m_Effects[i];
        e.age += dt;
        if (e.age >= e.length) {
            // The last effect fills the gap and i stays put, so the moved one is still aged in
            // this frame.
            e = m_Effects.back();
            m_Effects.pop_back();
            continue;
        }
        const float t = e.age / e.length;
        const float s = 0.6f + 0.6f * OutQuad(t);
        e.scale = {s, s};
        // Opaque for the first 40 percent of the length, then a straight fade: at t = 0.7 the
        // opacity is 0.5.
        e.opacity = t < 0.4f ? 1.0f : 1.0f - (t - 0.4f) / 0.6f;
        ++i;
    }
    for (Enemy& enemy : m_Enemies) enemy.flash = std::max(0.0f, enemy.flash - dt);
}

// Bullets react to enemies and to bullets (a clearing bullet), blasts to enemies only; a pair
// where neither reacts to the other is no contact.
bool CombatReference::Reacts(Kind self, Kind other) {
    return other == Kind::Enemy || (self == Kind::Bullet && other == Kind::Bullet);
}

// A freed slot holds 0 and a reused one a newer serial, so an entry for the earlier owner fails
// either way. Enemies are never removed.
bool CombatReference::IsLive(const SweepEntry& e) const {
    switch (e.kind) {
        case Kind::Enemy: return true;
        case Kind::Bullet: return m_Bullets[e.index].serial == e.serial;
        case Kind::Blast: return m_Blasts[e.index].serial == e.serial;
    }
    return false;
}

void CombatReference::UpdateSweep() {
    // Erasing keeps the order of the survivors, which the insertion sort below relies on to be
    // quick.
    std::erase_if(m_Sweep, [this](const SweepEntry& e) { return !IsLive(e); });
    for (const SweepEntry& e : m_Joined) {
        if (IsLive(e)) m_Sweep.push_back(e);
    }
    m_Joined.clear();
    float xMin = 1e30f, xMax = -1e30f, yMin = 1e30f, yMax = -1e30f;
    for (SweepEntry& e : m_Sweep) {
        // Only bullets move, so the other centres stay as they were when they joined.
        if (e.kind == Kind::Bullet) e.center = m_Bullets[e.index].at;
        xMin = std::min(xMin, e.center.x);
        xMax = std::max(xMax, e.center.x);
        yMin = std::min(yMin, e.center.y);
        yMax = std::max(yMax, e.center.y);
    }
    // Sorting along the wider spread leaves fewer intervals overlapping. When the axis changes,
    // the old order no longer helps and that frame's sort does more work.
    const bool alongX = xMax - xMin >= yMax - yMin;
    for (SweepEntry& e : m_Sweep) {
        const float along = alongX ? e.center.x : e.center.y;
        const float across = alongX ? e.center.y : e.center.x;
        e = {along - e.radius, along + e.radius, across - e.radius, across + e.radius, e.center, e.radius, e.serial,
             e.kind, e.index};
    }
    // Nearly in order from last frame: an insertion sort.
    for (std::size_t i = 1; i < m_Sweep.size(); ++i) {
        for (std::size_t j = i; j > 0 && m_Sweep[j].min < m_Sweep[j - 1].min; --j) std::swap(m_Sweep[j], m_Sweep[j - 1]);
    }
}

void CombatReference::FindOverlaps() {
    m_Overlaps.clear();
    const int n = static_cast<int>(m_Sweep.size());
    for (int i = 0; i < n; ++i) {
        const SweepEntry& a = m_Sweep[i];
        // Entries are sorted by min, so the first one beyond a.max ends the search for a. This
        // would miss pairs if the sort were skipped.
        for (int j = i + 1; j < n && m_Sweep[j].min <= a.max; ++j) {
            const SweepEntry& b = m_Sweep[j];
            if (b.crossMin > a.crossMax || a.crossMin > b.crossMax) continue;
            if (!Reacts(a.kind, b.kind) && !Reacts(b.kind, a.kind)) continue;
            const Vec2 d = a.center - b.center;
            const float r = a.radius + b.radius;
            if (d.x * d.x + d.y * d.y > r * r) continue;
            m_Overlaps.push_back({Key(a.serial, b.serial), i, j});
        }
    }
    m_OverlapCount = static_cast<int>(m_Overlaps.size());
}

bool CombatReference::WasTouching(std::uint64_t key) const {
    const std::size_t mask = m_LastContacts.size() - 1;
    // Ends at an empty entry, which exists because RememberContacts fills at most half of the
    // table.
    for (std::size_t s = Slot(key, mask);; s = (s + 1) & mask) {
        if (m_LastContacts[s] == key) return true;
        if (m_LastContacts[s] == 0) return false;
    }
}

void CombatReference::RememberContacts() {
    // Doubling keeps the size a power of two: 600 overlaps need 1200 entries, so 1024 becomes
    // 2048. The table never shrinks.
    std::size_t size = m_LastContacts.size();
    while (size < m_Overlaps.size() * 2) size *= 2;
    m_LastContacts.assign(size, 0);
    const std::size_t mask = size - 1;
    for (const Overlap& o : m_Overlaps) {
        std::size_t s = Slot(o.key, mask);
        while (m_LastContacts[s] != 0 && m_LastContacts[s] != o.key) s = (s + 1) & mask;
        m_LastContacts[s] = o.key;
    }
}

void CombatReference::RunContacts() {
    UpdateSweep();
    FindOverlaps();
    // New pairs must be picked out before RememberContacts overwrites the previous frame's set.
    m_Entered.clear();
    for (const Overlap& o : m_Overlaps) {
        if (!WasTouching(o.key)) m_Entered.push_back(o);
    }
    RememberContacts();
    // Key order makes the outcome independent of the sweep axis. If bullet 50 reaches enemies 3
    // and 7 in one frame, the pair with 3 comes first and uses up the bullet.
    std::sort(m_Entered.begin(), m_Entered.end(), [](const Overlap& l, const Overlap& r) { return l.key < r.key; });
    for (const Overlap& o : m_Entered) {
        const SweepEntry& a = m_Sweep[o.a];
        const SweepEntry& b = m_Sweep[o.b];
        // An earlier pair in this loop may have spent the bullet, so both sides are checked again,
        // also between the two calls of Tell.
        if (!IsLive(a) || !IsLive(b)) continue;
        Tell(a, b);
        if (IsLive(a) && IsLive(b)) Tell(b, a);
    }
}

void CombatReference::HitEnemy(int enemy, const BigNumber& damage) {
    Enemy& e = m_Enemies[enemy];
    // Nothing tests hp, so an enemy stays in the fight whatever damage it takes.
    e.hp = e.hp - damage;
    e.flash = kFlashTime;
    ++m_Hits;
}

// What a collider does when another starts to touch it: bullets and blasts hurt enemies;
// bullets touching bullets, and blasts touching anything else, do nothing.
void CombatReference::Tell(const SweepEntry& self, const SweepEntry& other) {
    if (other.kind != Kind::Enemy) return;
    if (self.kind == Kind::Blast) {
        HitEnemy(other.index, m_Blasts[self.index].damage);
        return;
    }
    if (self.kind != Kind::Bullet) return;
    Bullet& bullet = m_Bullets[self.index];
    if (bullet.weapon < 0) return;
    const ReferenceWeapon& weapon = m_Scene.weapons[bullet.weapon];
    HitEnemy(other.index, bullet.damage);
    // The slot is free from here, but nothing takes a bullet slot before this method returns, so
    // the bullet can still be read below.
    bullet.serial = 0;
    m_FreeBullets.push_back(self.index);
    m_Effects.push_back({bullet.at, 0.0f, weapon.effectTime, {0.6f, 0.6f}});
    if (!weapon.blasts) return;
    const int slot = TakeSlot(m_Blasts, m_FreeBlasts);
    m_Blasts[slot] = {bullet.at, 0.0f, bullet.damage * BigNumber(0.5), m_NextSerial++};
    // The blast joins in the next frame's contact phase and hurts an enemy once, on first touch. A
    // bullet with damage 10 takes 10 at the hit, then its blast takes 5 from each enemy covered,
    // including the one just hit.
    m_Joined.push_back({0, 0, 0, 0, bullet.at, kBlastRadius, m_Blasts[slot].serial, Kind::Blast, slot});
}

}  // namespace korvanta
