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

// Gold after a lost wave, paid only for a video; closing it gives nothing.
class PopupLosingBonus : public PopupGoldOffer {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupLosingBonus>& type);
    Ref<Text> m_TextIncome;
    BigNumber m_IncomeGold;

    void Setup(const BigNumber& income);
    void OnWatch();
    // The video's reward.
    void OnClaimVideo();

    // Asked for by the game flow: the request's amount is the gold it offers.
    void OnScreenRequest(const ScreenRequest& request) override;
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<Button> m_ButtonWatch;  // set by the template only
};

}  // namespace korvanta
