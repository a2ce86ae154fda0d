#pragma once

namespace korvanta {

class ComponentRegistry;

// The scene component types of the analytics and notification services.
void RegisterServicesComponents(ComponentRegistry& registry);

}  // namespace korvanta
