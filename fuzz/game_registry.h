#pragma once

#include "game/game_components.h"
#include "platform/component_registry.h"

namespace korvanta {

// Every component type the game registers at start-up, registered once.
inline const ComponentRegistry& FuzzGameRegistry() {
    static const bool registered = [] {
        RegisterGameComponents(ComponentRegistry::Instance());
        return true;
    }();
    (void)registered;
    return ComponentRegistry::Instance();
}

}  // namespace korvanta
