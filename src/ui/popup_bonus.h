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

// The HUD's bonus reward: the gold as it is, or five times as much after a video.
class PopupBonus : public PopupGoldOffer {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupBonus>& type);
    static constexpr int kVideoMultiplier = 5;

    Ref<Button> m_ButtonWatch;
    BigNumber m_IncomeGold;

    void Setup(const BigNumber& income);
    // The plain claim: the gold once; the bonus offer counts as passed over.
    void OnClaim();
    void OnWatch();
    // The video's reward.
    void OnClaimX3();

    void OnCreated() override;
    void OnFrame() override;
    // Set up from the game flow's request (the bonus gold).
    void OnScreenRequest(const ScreenRequest& request) override;

private:
    Ref<Text> m_TextIncome;  // set by the template only
};

}  // namespace korvanta
