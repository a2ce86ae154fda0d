#include "ads/ads_components.h"

#include "ads/ads_manager.h"
#include "ads/reward_ads_manager.h"
#include "platform/component_registry.h"

namespace korvanta {

void RegisterAdsComponents(ComponentRegistry& registry) {
    registry.Register<AdsManager>("AdsManager");
    registry.Register<RewardAdsManager>("RewardAdsManager");
}

}  // namespace korvanta
