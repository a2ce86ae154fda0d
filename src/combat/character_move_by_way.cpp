/*
 * Starts the walk on entering and advances it on each Execute, both through the character;
 * OnMessage declines messages by returning false.
 */
#include "combat/character_move_by_way.h"

#include "combat/character.h"

namespace korvanta {

CharacterMoveByWay* CharacterMoveByWay::Instance() {
    static CharacterMoveByWay instance;
    return &instance;
}

void CharacterMoveByWay::Enter(Character* go) { go->OnStartMovingByWay(); }

void CharacterMoveByWay::Execute(Character* go) { go->OnMovingByWay(); }

bool CharacterMoveByWay::OnMessage(Character* /*go*/, const Telegram& /*msg*/) { return false; }

}  // namespace korvanta
