/*
 * Holds the gold of one opening and pays it plainly or multiplied after a video.
 */
#include "ui/popup_multiplied_gold.h"

#include "platform/button.h"
#include "platform/text.h"

namespace korvanta {

void PopupMultipliedGold::Setup(const BigNumber& gold) {
    OpenOffer();
    m_Gold = gold;
    if (m_TextGold) m_TextGold->SetText(gold.ToString3());
    // Runs last, so a derived popup finds the offer open and m_Gold set.
    OnSetup();
}

void PopupMultipliedGold::OnFrame() { UpdateWatchButton(m_ButtonWatch.Get(), m_WatchNeedsVideo); }

void PopupMultipliedGold::OnClaim() { PayAndClose(m_Gold); }

void PopupMultipliedGold::OnWatch() {
    AskVideo([this] { OnClaimX3(); });
}

void PopupMultipliedGold::OnClaimX3() {
    // The factor is m_Multiplier, whatever the method's name says: 100 gold pays 500 in the bonus
    // popup.
    if (PayAndClose(m_Gold * BigNumber(m_Multiplier))) AfterVideoReward();
}

void PopupMultipliedGold::OnScreenRequest(const ScreenRequest& request) { Setup(request.Amount()); }

}  // namespace korvanta
