/*
 * Carries the single payment of a gold popup's opening: the claim accepts the gold, the icons fly,
 * the popup closes. A video reaches that payment only through a callback.
 */
#include "ui/popup_gold_offer.h"

#include <utility>

#include "ads/reward_ads_manager.h"
#include "config/item_package.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/button.h"
#include "platform/ref.h"
#include "platform/transform.h"
#include "profile/profile_manager.h"
#include "ui/reward_icon_burst.h"

namespace korvanta {

bool PopupGoldOffer::PayAndClose(const BigNumber& gold) {
    if (!m_Claim.Pay(gold)) return false;
    // The paid gold flies from the popup to the HUD's gold counter.
    RewardIconBurst::Show(ItemPackage(Item::GOLD, gold), transform().Position());
    OnClose();
    return true;
}

void PopupGoldOffer::AskVideo(std::function<void()> onReward) {
    if (IsPaid()) return;
    // The reference is tested when the reward arrives, because the callbacks passed in capture a
    // bare popup pointer that must not be used once the popup is gone.
    const Ref<PopupGoldOffer> self(this);
    RewardAdsManager::Instance().ShowRewardAds([self, onReward = std::move(onReward)] {
        if (self) onReward();
    });
}

void PopupGoldOffer::AfterVideoReward() {
    RewardAdsManager::Instance().RefreshCooldown();
    EventManager::TriggerEvent(GameEvent::kCheckBonus);
}

void PopupGoldOffer::UpdateWatchButton(Button* watch, bool onlyWithLoadedVideo) const {
    if (watch == nullptr) return;
    // When no loaded video is demanded, the ads manager isn't asked and the payment alone decides.
    watch->SetInteractable(!IsPaid() && (!onlyWithLoadedVideo || RewardAdsManager::Instance().IsRewardAdsLoaded()));
}

int PopupGoldOffer::PlayDays() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr ? profile->GetTotalPlayDate() : 0;
}

}  // namespace korvanta
