/*
 * Ties the text "ProfileManager" to its class, so the component can be requested by name.
 */
#include "profile/profile_components.h"

#include "platform/component_registry.h"
#include "profile/profile_manager.h"

namespace korvanta {

void RegisterProfileComponents(ComponentRegistry& registry) { registry.Register<ProfileManager>("ProfileManager"); }

}  // namespace korvanta
