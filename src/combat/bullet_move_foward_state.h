#pragma once

#include "foundation/state.h"

namespace korvanta {

class Bullet;

// A bullet in flight: it starts at its base speed and moves each frame.
class BulletMoveFowardState : public State<Bullet> {
public:
    static BulletMoveFowardState* Instance();

    void Enter(Bullet* go) override;
    void Execute(Bullet* go) override;
    void Exit(Bullet* /*go*/) override {}
    bool OnMessage(Bullet* /*go*/, const Telegram& /*msg*/) override { return false; }
};

}  // namespace korvanta
