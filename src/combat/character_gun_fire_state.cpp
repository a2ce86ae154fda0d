/*
 * Hands each step to the character passed in and keeps no data, so one instance serves all guns;
 * messages are left unhandled here.
 */
#include "combat/character_gun_fire_state.h"

#include "combat/character.h"

namespace korvanta {

CharacterGunFireState* CharacterGunFireState::Instance() {
    static CharacterGunFireState instance;
    return &instance;
}

void CharacterGunFireState::Enter(Character* go) { go->OnStartGunFire(); }

void CharacterGunFireState::Execute(Character* go) { go->OnGunFiring(); }

bool CharacterGunFireState::OnMessage(Character* /*go*/, const Telegram& /*msg*/) { return false; }

}  // namespace korvanta
