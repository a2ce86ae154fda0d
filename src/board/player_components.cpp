/*
 * Ties the names "Player" and "BigGun" to their component types, so a class can be renamed while
 * its string stays.
 */
#include "board/player_components.h"

#include "board/big_gun.h"
#include "board/player.h"
#include "combat/combat_components.h"
#include "platform/component_registry.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace korvanta {

void RegisterPlayerComponents(ComponentRegistry& registry) {
    registry.Register<Player>("Player");
    registry.Register<BigGun>("BigGun");
}

}  // namespace korvanta
