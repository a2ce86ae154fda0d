#pragma once

#include "foundation/state.h"

namespace korvanta {

class Character;

// The global state of every character: buffs, regeneration and weapons each frame. It takes
// every message the current state leaves.
class CharacterGlobalState : public State<Character> {
public:
    static CharacterGlobalState* Instance();

    void Enter(Character* go) override;
    void Execute(Character* go) override;
    void Exit(Character* /*go*/) override {}
    bool OnMessage(Character* go, const Telegram& msg) override;
};

}  // namespace korvanta
