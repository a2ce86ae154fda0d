#pragma once

namespace korvanta {

class ComponentRegistry;

// Every component type the game's templates and scenes may name, from every module, in the
// order the game registers them at start-up.
void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace korvanta
