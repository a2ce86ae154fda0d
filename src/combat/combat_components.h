#pragma once

#include "platform/component_registry.h"

namespace korvanta {

// Registers the combat components (characters, weapons, shoot patterns, the laser ray,
// bullets, area blasts, effects, the floating damage and gold numbers) and the sprite
// catalogue.
void RegisterCombatComponents(ComponentRegistry& registry);

}  // namespace korvanta
