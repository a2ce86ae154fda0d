/*
 * Declares the walking state as a shared object that works on the Character passed in and has
 * nothing to undo on Exit.
 */
#pragma once

#include "foundation/state.h"

namespace korvanta {

class Character;

// Walking the way points.
class CharacterMoveByWay : public State<Character> {
public:
    static CharacterMoveByWay* Instance();

    void Enter(Character* go) override;
    void Execute(Character* go) override;
    void Exit(Character* /*go*/) override {}
    bool OnMessage(Character* go, const Telegram& msg) override;
};

}  // namespace korvanta
