/*
 * Ties three advert component types to the names templates use, among them the RewardVideoScreen
 * that AdsManager looks for on its video screen object.
 */
#include "ads/ads_components.h"

#include "ads/ads_manager.h"
#include "ads/reward_ads_manager.h"
#include "ads/reward_video_screen.h"
#include "platform/component_registry.h"
#include "platform/text.h"

namespace korvanta {

void RegisterAdsComponents(ComponentRegistry& registry) {
    registry.Register<AdsManager>("AdsManager");
    registry.Register<RewardAdsManager>("RewardAdsManager");
    registry.Register<RewardVideoScreen>("RewardVideoScreen");
}

}  // namespace korvanta
