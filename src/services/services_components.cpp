/*
 * Registers the analytics façade with the component registry under a text name equal to its class
 * name.
 */
#include "services/services_components.h"

#include "platform/component_registry.h"
#include "services/analystic_manager.h"

namespace korvanta {

void RegisterServicesComponents(ComponentRegistry& registry) {
    registry.Register<AnalysticManager>("AnalysticManager");
}

}  // namespace korvanta
