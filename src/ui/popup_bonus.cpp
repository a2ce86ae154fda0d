/*
 * Reports a bonus offer when it opens and does the bookkeeping after its plain claim; holding,
 * showing and paying the gold is left to the base classes, as is the claim after a video.
 */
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

void PopupBonus::OnSetup() { AnalysticManager::Instance().LogAskWatchVideo(WatchVideoRewardType::GOLD, PlayDays()); }

void PopupBonus::OnClaim() {
    // The payment is tested first, so a second claim in the same opening neither restarts the
    // cooldown nor logs again.
    if (!PayAndClose(m_Gold)) return;
    RewardAdsManager::Instance().IgnoreReward();
    RewardAdsManager::Instance().RefreshCooldown();
    EventManager::TriggerEvent(GameEvent::kCheckBonus);
    // The plain claim is the one the bonus reports as earned; its video reports nothing.
    AnalysticManager::Instance().LogWatchVideo(WatchVideoRewardType::GOLD, PlayDays());
}

void PopupBonus::Describe(ComponentTypeBuilder<PopupBonus>& type) {
    // The template's m_TextIncome is bound to the inherited m_TextGold.
    type.Inherit<UICanvas>().Field("m_TextIncome", &PopupBonus::m_TextGold)
        .Field("m_ButtonWatch", &PopupBonus::m_ButtonWatch)
        .Method("OnClaim", &PopupBonus::OnClaim)
        .Method("OnWatch", &PopupBonus::OnWatch);
}

}  // namespace korvanta
