/*
 * Connects the dead state to the character: entry calls OnStartDead, which runs the dead callback
 * and then the death hook, and each later update calls OnDying. Messages are answered with false,
 * so this state handles none.
 */
#include "combat/character_dead_state.h"

#include "combat/character.h"

namespace korvanta {

CharacterDeadState* CharacterDeadState::Instance() {
    static CharacterDeadState instance;
    return &instance;
}

void CharacterDeadState::Enter(Character* go) { go->OnStartDead(); }

void CharacterDeadState::Execute(Character* go) { go->OnDying(); }

bool CharacterDeadState::OnMessage(Character* /*go*/, const Telegram& /*msg*/) { return false; }

}  // namespace korvanta
