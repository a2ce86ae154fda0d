/*
 * Fires pooled bullets at the spot where the target stands when the shot begins. Shoot first has
 * EnsureBulletPool find or build the pool for the configured bullet name, then spawns, configures
 * and launches the bullets one by one. A name without a template is logged once and the weapon
 * stays silent.
 */
#include "combat/sp_normal_shoot.h"

#include <set>

#include "combat/bullet.h"
#include "combat/bullet_info.h"
#include "combat/ingame_object.h"
#include "foundation/simple_pool.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/sound.h"
#include "config/sprite_manager.h"

namespace korvanta {

namespace {

// Bullet names already reported missing, so a silent weapon logs once.
std::set<std::string, std::less<>>& ReportedBullets() {
    static std::set<std::string, std::less<>> reported;
    // The static initializer registers the reset a single time, on the first call; after a process
    // reset each missing name can be logged again.
    static const bool registered = (RegisterProcessReset([] { reported.clear(); }), true);
    (void)registered;
    return reported;
}

}  // namespace

bool SPNormalShoot::EnsureBulletPool(const std::string& name) {
    if (SimplePool::Find(name) != nullptr) return true;
    const SpriteManager* catalogue = SpriteManager::Instance();
    const ObjectTemplate* bulletTemplate = catalogue != nullptr ? catalogue->GetBulletTemplate(name) : nullptr;
    if (bulletTemplate == nullptr) {
        // insert reports true just for a name not yet in the set, so repeated shots do not flood
        // the log.
        if (ReportedBullets().insert(name).second) Log::Write("Erro  no bullet template \"" + name + "\": the weapon fires nothing");
        return false;
    }
    SimplePool::Preload(bulletTemplate, kPoolCopies, name);
    return true;
}

bool SPNormalShoot::Shoot(const Shot& shot) {
    bool appeared = false;
    if (shot.target != nullptr && m_BulletInfo != nullptr && EnsureBulletPool(m_BulletInfo->bulletName)) {
        Sound::Play("shot");
        // Read once before the loop, so every bullet of the shot gets the same aim point.
        const Vec2 targetPos = shot.target->transform().Position();
        for (int i = 0; i < shot.bulletAmount; ++i) {
            GameObject* object = SimplePool::Spawn(m_BulletInfo->bulletName, shot.gunPos, 0.0f);
            if (object == nullptr) break;
            Bullet* bullet = object->GetComponent<Bullet>();
            if (bullet == nullptr) {
                // The object is already taken from the pool, so it goes back before the loop ends.
                // Bullets launched earlier in this shot keep flying, and the result stays true for
                // them.
                SimplePool::Despawn(object);
                break;
            }
            object->transform().SetPosition(shot.gunPos);
            object->transform().SetRotation(0.0f);
            bullet->RegisterInScene();
            ConfigBullet(*bullet, shot);
            // The turn comes after the configuration, which runs at rotation 0: a weapon facing 30
            // degrees sends its bullets out at 210.
            object->transform().SetRotation(shot.facing + 180.0f);
            bullet->SetSize(0.7f);
            bullet->m_Side = m_BulletInfo->bulletSide;
            bullet->FireTowardTarget(targetPos);
            bullet->m_MaxLifeTime2 = 30.0f;
            appeared = true;
        }
    }
    return appeared;
}

}  // namespace korvanta
