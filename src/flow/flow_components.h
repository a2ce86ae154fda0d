#pragma once

namespace korvanta {

class ComponentRegistry;

// Registers the game-flow components (the loading screen, the game controller, the spawner
// and the enemies it sends) with their template fields.
void RegisterFlowComponents(ComponentRegistry& registry);

}  // namespace korvanta
