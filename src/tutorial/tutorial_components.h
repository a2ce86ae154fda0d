#pragma once

namespace korvanta {

class ComponentRegistry;

// Registers the tutorial overlays, the hand controller and the trigger area with their
// template fields.
void RegisterTutorialComponents(ComponentRegistry& registry);

}  // namespace korvanta
