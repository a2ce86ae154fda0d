#pragma once

namespace korvanta {

class ComponentRegistry;

// Registers the camera, the renderers and the UI components with their template fields.
void RegisterPresentationComponents(ComponentRegistry& registry);

}  // namespace korvanta
