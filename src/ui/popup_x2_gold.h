#pragma once

#include "ui/popup_boost_offer.h"

namespace korvanta {

// Double gold: 5 minutes once for free, then 30 minutes per video.
class PopupX2Gold : public PopupBoostOffer {
public:
    // The preference set once the free boost has been taken.
    static constexpr std::string_view kFreeKey = "wewewewe";

    void OnCreated() override;

protected:
    std::string_view FreeKey() const override { return kFreeKey; }
    WatchVideoRewardType RewardType() const override { return WatchVideoRewardType::X2_GOLD; }
    void GrantBoost(double minutes) const override;
};

}  // namespace korvanta
