#pragma once

#include "foundation/state.h"

namespace korvanta {

class Bullet;

// Every frame of a bullet: its picture, its two flight clocks.
class BulletGlobalState : public State<Bullet> {
public:
    static BulletGlobalState* Instance();

    void Enter(Bullet* go) override;
    void Execute(Bullet* go) override;
    void Exit(Bullet* /*go*/) override {}
    bool OnMessage(Bullet* /*go*/, const Telegram& /*msg*/) override { return false; }
};

}  // namespace korvanta
