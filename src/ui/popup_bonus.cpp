#include "ui/popup_bonus.h"

#include "ads/reward_ads_manager.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/text.h"
#include "services/analystic_manager.h"

namespace korvanta {

void PopupBonus::OnCreated() {
    m_ID = UIID::POPUP_BONUS;
    UICanvas::OnCreated();
}

void PopupBonus::Setup(const BigNumber& income) {
    OpenOffer();
    m_IncomeGold = income;
    if (m_TextIncome) m_TextIncome->SetText(income.ToString3());
    AnalysticManager::Instance().LogAskWatchVideo(WatchVideoRewardType::GOLD, PlayDays());
}

void PopupBonus::OnFrame() { UpdateWatchButton(m_ButtonWatch.Get(), true); }

void PopupBonus::OnClaim() {
    if (!PayAndClose(m_IncomeGold)) return;
    RewardAdsManager::Instance().IgnoreReward();
    RewardAdsManager::Instance().RefreshCooldown();
    EventManager::TriggerEvent(GameEvent::kCheckBonus);
    // The plain claim is the one the bonus reports as earned; its video reports nothing.
    AnalysticManager::Instance().LogWatchVideo(WatchVideoRewardType::GOLD, PlayDays());
}

void PopupBonus::OnWatch() {
    AskVideo([this] { OnClaimX3(); });
}

void PopupBonus::OnClaimX3() {
    if (PayAndClose(m_IncomeGold * BigNumber(kVideoMultiplier))) AfterVideoReward();
}

void PopupBonus::OnScreenRequest(const ScreenRequest& request) { Setup(request.Amount()); }

void PopupBonus::Describe(ComponentTypeBuilder<PopupBonus>& type) {
    type.Inherit<UICanvas>().Field("m_TextIncome", &PopupBonus::m_TextIncome)
        .Field("m_ButtonWatch", &PopupBonus::m_ButtonWatch)
        .Method("OnClaim", &PopupBonus::OnClaim)
        .Method("OnWatch", &PopupBonus::OnWatch);
}

}  // namespace korvanta
