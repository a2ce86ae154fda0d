#pragma once

#include "foundation/big_number.h"
#include "platform/ref.h"
#include "foundation/screen_request.h"
#include "ui/popup_gold_offer.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Button;
class Text;

// The gold for a new record level: as it is, or three times as much after a video.
class PopupLevelUp : public PopupGoldOffer {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupLevelUp>& type);
    static constexpr int kVideoMultiplier = 3;

    Ref<Text> m_TextBonusGold;
    BigNumber m_BonusGold;

    void Setup(const BigNumber& bonusGold);
    void OnClaim();
    void OnWatch();
    // The video's reward.
    void OnClaimX3();

    // Asked for by the game flow: the request's amount is the gold it offers.
    void OnScreenRequest(const ScreenRequest& request) override;
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<Button> m_ButtonWatch;  // set by the template only
};

}  // namespace korvanta
