#pragma once

namespace korvanta {

class ComponentRegistry;

// Registers the colliders and the animator with their template fields.
void RegisterMotionComponents(ComponentRegistry& registry);

}  // namespace korvanta
