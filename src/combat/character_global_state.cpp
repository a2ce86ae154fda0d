/*
 * One stateless instance serves all characters: each Execute calls OnRunning, and OnMessage
 * reports a message as handled whatever OnHandleGlobalMessage did with it.
 */
#include "combat/character_global_state.h"

#include "combat/character.h"

namespace korvanta {

CharacterGlobalState* CharacterGlobalState::Instance() {
    static CharacterGlobalState instance;
    return &instance;
}

void CharacterGlobalState::Enter(Character* /*go*/) {}

void CharacterGlobalState::Execute(Character* go) { go->OnRunning(); }

bool CharacterGlobalState::OnMessage(Character* go, const Telegram& msg) {
    go->OnHandleGlobalMessage(msg);
    return true;
}

}  // namespace korvanta
