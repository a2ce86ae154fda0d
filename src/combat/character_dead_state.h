#pragma once

#include "foundation/state.h"

namespace korvanta {

class Character;

// Dead: entering it runs the kill.
class CharacterDeadState : public State<Character> {
public:
    static CharacterDeadState* Instance();

    void Enter(Character* go) override;
    void Execute(Character* go) override;
    void Exit(Character* /*go*/) override {}
    bool OnMessage(Character* go, const Telegram& msg) override;
};

}  // namespace korvanta
