#pragma once

namespace korvanta {

class ComponentRegistry;

// Registers the boost, offline-income, weaker-boss, map-card, unlocked-slot and rating
// popups, their widgets and the reward flyer. RegisterUiComponents calls it.
void RegisterBoostPopupComponents(ComponentRegistry& registry);

}  // namespace korvanta
