/*
 * Starts a flight by putting m_Speed back to m_BaseSpeed, so that no speed from an earlier flight
 * carries over, then leaves each update to the bullet's OnMovingFoward.
 */
#include "combat/bullet_move_foward_state.h"

#include "combat/bullet.h"

namespace korvanta {

BulletMoveFowardState* BulletMoveFowardState::Instance() {
    static BulletMoveFowardState instance;
    return &instance;
}

void BulletMoveFowardState::Enter(Bullet* go) { go->m_Speed = go->m_BaseSpeed; }

void BulletMoveFowardState::Execute(Bullet* go) { go->OnMovingFoward(); }

}  // namespace korvanta
