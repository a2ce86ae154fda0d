#pragma once

#include "foundation/big_number.h"
#include "foundation/screen_request.h"
#include "platform/ref.h"
#include "ui/popup_gold_offer.h"

namespace korvanta {

class Button;
class Text;

// A gold popup that pays its gold as it is, or a multiple of it after a video: the bonus and
// the level-up popups. The request's amount is the gold it offers.
class PopupMultipliedGold : public PopupGoldOffer {
public:
    BigNumber m_Gold;
    Ref<Text> m_TextGold;
    Ref<Button> m_ButtonWatch;

    void Setup(const BigNumber& gold);
    // The plain claim: the gold once.
    virtual void OnClaim();
    void OnWatch();
    // The video's reward.
    void OnClaimX3();

    void OnFrame() override;
    void OnScreenRequest(const ScreenRequest& request) override;

protected:
    // multiplier: what a video multiplies the gold by; watchNeedsVideo: the watch button waits
    // for a loaded video (else a press without one brings the no-video notice).
    PopupMultipliedGold(int multiplier, bool watchNeedsVideo)
        : m_Multiplier(multiplier), m_WatchNeedsVideo(watchNeedsVideo) {}
    // What a popup does besides showing its gold when it opens.
    virtual void OnSetup() {}

private:
    int m_Multiplier;
    bool m_WatchNeedsVideo;
};

}  // namespace korvanta
