#include "platform/component_registry.h"

namespace korvanta {

void RegisterPlatformComponents(ComponentRegistry& /*registry*/) {}

}  // namespace korvanta
