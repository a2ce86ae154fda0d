#pragma once

namespace korvanta {

class ComponentRegistry;

// Registers the screens and HUD widgets with their template fields and methods.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace korvanta
