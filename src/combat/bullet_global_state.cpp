/*
 * Forwards the global state's entry and update for a bullet; only the update does work, through
 * the bullet's OnRunning, and one shared instance serves all bullets.
 */
#include "combat/bullet_global_state.h"

#include "combat/bullet.h"

namespace korvanta {

BulletGlobalState* BulletGlobalState::Instance() {
    static BulletGlobalState instance;
    return &instance;
}

void BulletGlobalState::Enter(Bullet* /*go*/) {}

void BulletGlobalState::Execute(Bullet* go) { go->OnRunning(); }

}  // namespace korvanta
