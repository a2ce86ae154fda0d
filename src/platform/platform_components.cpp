/*
 * Gathers the platform's component registrations into one call, motion first and then
 * presentation.
 */
#include "platform/component_registry.h"
#include "platform/motion_components.h"
#include "platform/presentation_components.h"

namespace korvanta {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    RegisterMotionComponents(registry);
    RegisterPresentationComponents(registry);
}

}  // namespace korvanta
