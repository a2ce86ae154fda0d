#include "platform/component_registry.h"
#include "platform/motion_components.h"

namespace korvanta {

void RegisterPlatformComponents(ComponentRegistry& registry) { RegisterMotionComponents(registry); }

}  // namespace korvanta
