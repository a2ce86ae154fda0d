#pragma once

namespace korvanta {

class ComponentRegistry;

// Registers the player's hand and the big gun with their template fields.
void RegisterPlayerComponents(ComponentRegistry& registry);

}  // namespace korvanta
