#pragma once

#include "ui/popup_boost_offer.h"

namespace korvanta {

// Double gun speed: 5 minutes once for free, then 30 minutes per video; no-thanks closes it.
class PopupX2GunSpeed : public PopupBoostOffer {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupX2GunSpeed>& type);
    // The preference set once the free boost has been taken.
    static constexpr std::string_view kFreeKey = "asasasas";

protected:
    std::string_view FreeKey() const override { return kFreeKey; }
    WatchVideoRewardType RewardType() const override { return WatchVideoRewardType::X2_SPEED; }
    void GrantBoost(double minutes) const override;
    // The video is reported after the close.
    void AfterVideo() override;
    void WireButtons() override;

private:
    Ref<Button> m_ButtonNoThanks;
};

}  // namespace korvanta
