#pragma once

#include "ads/ads_components.h"
#include "board/board_components.h"
#include "combat/combat_components.h"
#include "flow/flow_components.h"
#include "platform/component_registry.h"
#include "profile/profile_components.h"
#include "services/services_components.h"
#include "ui/ui_components.h"

namespace korvanta {

// Every component type the game registers at start-up, registered once.
inline const ComponentRegistry& FuzzGameRegistry() {
    static const bool registered = [] {
        ComponentRegistry& registry = ComponentRegistry::Instance();
        RegisterPlatformComponents(registry);
        RegisterFlowComponents(registry);
        RegisterProfileComponents(registry);
        RegisterAdsComponents(registry);
        RegisterServicesComponents(registry);
        RegisterBoardComponents(registry);
        RegisterUiComponents(registry);
        RegisterCombatComponents(registry);
        return true;
    }();
    (void)registered;
    return ComponentRegistry::Instance();
}

}  // namespace korvanta
