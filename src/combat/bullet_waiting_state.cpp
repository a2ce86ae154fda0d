/*
 * Gives a bullet a state whose entry and update do nothing, through one shared instance.
 */
#include "combat/bullet_waiting_state.h"

namespace korvanta {

BulletWaitingState* BulletWaitingState::Instance() {
    static BulletWaitingState instance;
    return &instance;
}

void BulletWaitingState::Enter(Bullet* /*go*/) {}

void BulletWaitingState::Execute(Bullet* /*go*/) {}

}  // namespace korvanta
