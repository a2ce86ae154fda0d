#pragma once

#include "foundation/state.h"

namespace korvanta {

class Character;

// Standing still: a gun on its cell, an enemy stopped by a won wave.
class CharacterWaitState : public State<Character> {
public:
    static CharacterWaitState* Instance();

    void Enter(Character* go) override;
    void Execute(Character* go) override;
    void Exit(Character* /*go*/) override {}
    bool OnMessage(Character* go, const Telegram& msg) override;
};

}  // namespace korvanta
