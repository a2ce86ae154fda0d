/*
 * Shows the gold offered after a loss and pays it from the video's callback alone. A request's
 * amount goes through Setup, which opens a new claim and logs the offer; OnWatch asks for the
 * video and OnClaimVideo pays.
 */
#include "ui/popup_losing_bonus.h"

#include "foundation/screen_request.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/text.h"
#include "services/analystic_manager.h"

namespace korvanta {

void PopupLosingBonus::OnCreated() {
    m_ID = UIID::POPUP_LOSING_BONUS;
    UICanvas::OnCreated();
}

void PopupLosingBonus::Setup(const BigNumber& income) {
    // Clears the paid state of the last opening; without it the popup would refuse to pay when
    // shown again.
    OpenOffer();
    m_IncomeGold = income;
    if (m_TextIncome) m_TextIncome->SetText(income.ToString3());
    AnalysticManager::Instance().LogAskWatchVideo(WatchVideoRewardType::LOSING_BONUS, PlayDays());
}

void PopupLosingBonus::OnFrame() { UpdateWatchButton(m_ButtonWatch.Get(), false); }

void PopupLosingBonus::OnWatch() {
    AskVideo([this] { OnClaimVideo(); });
}

void PopupLosingBonus::OnClaimVideo() {
    // Nothing below runs for a refused payment, so the cooldown and the log follow one payment per
    // opening.
    if (!PayAndClose(m_IncomeGold)) return;
    AfterVideoReward();
    AnalysticManager::Instance().LogWatchVideo(WatchVideoRewardType::LOSING_BONUS, PlayDays());
}

void PopupLosingBonus::OnScreenRequest(const ScreenRequest& request) { Setup(request.Amount()); }

void PopupLosingBonus::Describe(ComponentTypeBuilder<PopupLosingBonus>& type) {
    type.Inherit<UICanvas>().Field("m_TextIncome", &PopupLosingBonus::m_TextIncome)
        .Field("m_ButtonWatch", &PopupLosingBonus::m_ButtonWatch)
        .Method("OnWatch", &PopupLosingBonus::OnWatch);
}

}  // namespace korvanta
