#pragma once

namespace korvanta {

class ComponentRegistry;

// Registers the game-flow components (the loading screen) with their template fields.
void RegisterFlowComponents(ComponentRegistry& registry);

}  // namespace korvanta
