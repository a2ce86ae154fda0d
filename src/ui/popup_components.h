#pragma once

namespace korvanta {

class ComponentRegistry;

// Registers the gun-card, upgrade, box and gold popups and their widgets with their template
// fields and methods. RegisterUiComponents calls it.
void RegisterPopupComponents(ComponentRegistry& registry);

}  // namespace korvanta
