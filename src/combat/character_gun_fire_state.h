#pragma once

#include "foundation/state.h"

namespace korvanta {

class Character;

// Marks a gun placed on the board; its weapons fire from the global state in any state.
class CharacterGunFireState : public State<Character> {
public:
    static CharacterGunFireState* Instance();

    void Enter(Character* go) override;
    void Execute(Character* go) override;
    void Exit(Character* /*go*/) override {}
    bool OnMessage(Character* go, const Telegram& msg) override;
};

}  // namespace korvanta
