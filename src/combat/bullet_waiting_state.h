#pragma once

#include "foundation/state.h"

namespace korvanta {

class Bullet;

// A bullet waiting in its pool or between shots: nothing runs.
class BulletWaitingState : public State<Bullet> {
public:
    static BulletWaitingState* Instance();

    void Enter(Bullet* go) override;
    void Execute(Bullet* go) override;
    void Exit(Bullet* /*go*/) override {}
    bool OnMessage(Bullet* /*go*/, const Telegram& /*msg*/) override { return false; }
};

}  // namespace korvanta
