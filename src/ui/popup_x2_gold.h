#pragma once

#include "ui/popup_boost_offer.h"

namespace korvanta {

// Double gold: 5 minutes once for free, then 30 minutes per video.
class PopupX2Gold : public PopupBoostOffer {
public:
    void OnCreated() override;

protected:
    std::string_view FreeKey() const override { return "wewewewe"; }
    WatchVideoRewardType RewardType() const override { return WatchVideoRewardType::X2_GOLD; }
    void GrantBoost(double minutes) const override;
};

}  // namespace korvanta
