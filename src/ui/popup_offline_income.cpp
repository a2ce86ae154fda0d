/*
 * Pays the gold earned while the app was closed, once per Setup, however the popup goes away.
 * Setup stores the amount and clears the paid flag; closing and being covered both end in Pay. A
 * finished video triples the stored amount first and then closes, so the larger sum takes the same
 * path.
 */
#include "ui/popup_offline_income.h"

#include "foundation/screen_request.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/text.h"
#include "platform/transform.h"
#include "profile/player_profile.h"
#include "ui/boost_video.h"
#include "ui/gui_manager.h"
#include "ui/reward_icon_burst.h"

namespace korvanta {

void PopupOfflineIncome::OnCreated() {
    m_ID = UIID::POPUP_OFFLINE_INCOME;
    UICanvas::OnCreated();
}

void PopupOfflineIncome::OnScreenRequest(const ScreenRequest& request) { Setup(request.Amount()); }

void PopupOfflineIncome::Setup(const BigNumber& income) {
    m_Income = income;
    // The flag starts as true, so a popup closed before any Setup pays nothing.
    m_IsPaid = false;
    if (m_TextBaseIncome) m_TextBaseIncome->SetText(income.ToString3());
    // Shows what a video would bring: an income of 400 reads as 1200 here.
    if (m_TextDoubleIncome) m_TextDoubleIncome->SetText((income * BigNumber(kVideoFactor)).ToString3());
    BoostVideo::LogAsk(WatchVideoRewardType::X3_OFFLINE);
}

void PopupOfflineIncome::OnWatch() {
    const Ref<PopupOfflineIncome> self = this;
    BoostVideo::Show([self] {
        // The popup may have been closed, and so paid, while the video ran; the reward is then
        // dropped.
        if (!self || self->m_IsPaid) return;
        // Has to come before OnClose, because Pay hands over whatever m_Income holds at that
        // moment.
        self->m_Income = self->m_Income * BigNumber(kVideoFactor);
        RewardIconBurst::Show(ItemPackage(Item::GOLD, self->m_Income), self->transform().Position());
        self->OnClose();
        BoostVideo::LogWatched(WatchVideoRewardType::X3_OFFLINE);
    });
}

void PopupOfflineIncome::OnClose() {
    UICanvas::OnClose();
    Pay();
}

void PopupOfflineIncome::OnCovered() {
    Pay();
    // Taken off the opened list after paying, so it does not come back when the covering popup
    // closes.
    if (GUIManager* manager = GUIManager::Instance()) manager->RemoveOpenedCanvas(this);
}

// The back key and a close button during the closing animation close again: pay once.
void PopupOfflineIncome::Pay() {
    if (m_IsPaid) return;
    // Set before the gold is applied and even when there is no profile, so a later close does not
    // try again.
    m_IsPaid = true;
    if (PlayerProfile* profile = BoostVideo::Profile()) profile->ApplyOfflineGold(m_Income);
}

void PopupOfflineIncome::Describe(ComponentTypeBuilder<PopupOfflineIncome>& type) {
    type.Inherit<UICanvas>().Field("m_TextBaseIncome", &PopupOfflineIncome::m_TextBaseIncome)
        .Field("m_TextDoubleIncome", &PopupOfflineIncome::m_TextDoubleIncome)
        .Method("OnWatch", &PopupOfflineIncome::OnWatch);
}

}  // namespace korvanta
