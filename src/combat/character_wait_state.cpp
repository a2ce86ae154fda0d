/*
 * Passes the start and each step of waiting to the character; holding no data, the single instance
 * can serve many at once.
 */
#include "combat/character_wait_state.h"

#include "combat/character.h"

namespace korvanta {

CharacterWaitState* CharacterWaitState::Instance() {
    static CharacterWaitState instance;
    return &instance;
}

void CharacterWaitState::Enter(Character* go) { go->OnStartWait(); }

void CharacterWaitState::Execute(Character* go) { go->OnWaiting(); }

bool CharacterWaitState::OnMessage(Character* /*go*/, const Telegram& /*msg*/) { return false; }

}  // namespace korvanta
