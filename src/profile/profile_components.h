#pragma once

namespace korvanta {

class ComponentRegistry;

// ProfileManager, by that name, for scene templates.
void RegisterProfileComponents(ComponentRegistry& registry);

}  // namespace korvanta
