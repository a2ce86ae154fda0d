#pragma once

namespace korvanta {

class ComponentRegistry;

// AdsManager and RewardAdsManager, by those names, for scene templates.
void RegisterAdsComponents(ComponentRegistry& registry);

}  // namespace korvanta
