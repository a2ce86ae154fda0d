#pragma once

#include "ads/ads_mediation_type.h"

namespace korvanta {

// The choice of mediation for one kind of advert. Only adsMediationType is consulted; the
// three numbers travel with the configuration.
struct AdsConfig {
    double maxAdsTime = 120;
    double minAdsTime = 30;
    int remainingSkipAds = 1;
    AdsMediationType adsMediationType = AdsMediationType::AD_SDK;

    // There is one mediation only, so there is nothing to draw.
    void DiceMediationType() {}
};

}  // namespace korvanta
