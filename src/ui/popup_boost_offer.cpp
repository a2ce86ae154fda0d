/*
 * Runs an offer that gives a 5-minute boost for free once, and after that a 30-minute boost for
 * each video. A stored preference under FreeKey decides in Setup which of the two buttons shows,
 * and OnFree sets it. A watch press goes through BoostVideo, whose callback leads to OnVideoDone,
 * which grants the boost, counts the streak and hands over to AfterVideo to log and close.
 * Subclasses supply the key, the reward type and the grant itself.
 */
#include "ui/popup_boost_offer.h"

#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/preferences.h"
#include "profile/player_profile.h"
#include "ui/boost_video.h"
#include "ui/gui_manager.h"
#include "ui/panel_ingame.h"

namespace korvanta {

void PopupBoostOffer::OnCreated() {
    UICanvas::OnCreated();
    WireButtons();
    EventManager::StartListening(GameEvent::kUpdateWatchStreak, EventListener::Bind(this, &PopupBoostOffer::UpdateWatchStreak));
}

void PopupBoostOffer::OnDestroyed() {
    // Names the same event, object and method as the binding made in OnCreated, so the popup gets
    // no streak events once it is destroyed.
    EventManager::StopListening(GameEvent::kUpdateWatchStreak, EventListener::Bind(this, &PopupBoostOffer::UpdateWatchStreak));
    UICanvas::OnDestroyed();
}

void PopupBoostOffer::WireButtons() {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    // The handlers hold a Ref and test it on each click, so one that outlives the popup does
    // nothing.
    const Ref<PopupBoostOffer> self = this;
    manager->AddClickEvent(m_ButtonWatch.Get(), [self] { if (self) self->OnWatch(); }, false);
    manager->AddClickEvent(m_ButtonFree.Get(), [self] { if (self) self->OnFree(); }, false);
}

void PopupBoostOffer::OnScreenRequest(const ScreenRequest& /*request*/) { Setup(); }

void PopupBoostOffer::Setup() {
    // An unset preference reads as 0, so a first opening shows the free button and hides the watch
    // button.
    const bool freeTaken = Preferences::Shared().GetInt(FreeKey(), 0) != 0;
    if (m_ButtonFree) m_ButtonFree->gameObject().SetActive(!freeTaken);
    if (m_ButtonWatch) m_ButtonWatch->gameObject().SetActive(freeTaken);
    UpdateWatchStreak();
    BoostVideo::LogAsk(RewardType());
}

void PopupBoostOffer::UpdateWatchStreak() {
    const PlayerProfile* profile = BoostVideo::Profile();
    if (m_PanelWatchStreak) m_PanelWatchStreak->SetActive(profile != nullptr && profile->IsGoodToCountWatchStreak());
}

void PopupBoostOffer::OnFree() {
    // A second press during the closing animation must not pay again.
    if (IsClosing || Preferences::Shared().GetInt(FreeKey(), 0) != 0) return;
    GrantBoost(kFreeMinutes);
    // Written before closing, so the next Setup finds 1 and offers the video instead.
    Preferences::Shared().SetInt(FreeKey(), 1);
    OnClose();
}

void PopupBoostOffer::OnWatch() {
    const Ref<PopupBoostOffer> self = this;
    BoostVideo::Show([self] { if (self) self->OnVideoDone(); });
}

void PopupBoostOffer::OnVideoDone() {
    GrantBoost(kVideoMinutes);
    // The streak is a separate condition: on a day that does not count, or without a profile, the
    // streak is skipped but the popup still logs and closes.
    if (PlayerProfile* profile = BoostVideo::Profile(); profile != nullptr && profile->IsGoodToCountWatchStreak()) {
        profile->AddWatchVideoStreak();
    }
    AfterVideo();
}

void PopupBoostOffer::AfterVideo() {
    BoostVideo::LogWatched(RewardType());
    OnClose();
}

void PopupBoostOffer::OnEnabled() { PanelIngame::FollowPopup(m_ID); }

void PopupBoostOffer::OnDisabled() { PanelIngame::ReleasePopup(m_ID); }

void PopupBoostOffer::Describe(ComponentTypeBuilder<PopupBoostOffer>& type) {
    type.Inherit<UICanvas>()
        .Field("m_PanelWatchStreak", &PopupBoostOffer::m_PanelWatchStreak)
        .Field("m_ButtonWatch", &PopupBoostOffer::m_ButtonWatch)
        .Field("m_ButtonFree", &PopupBoostOffer::m_ButtonFree)
        .Method("OnWatch", &PopupBoostOffer::OnWatch)
        .Method("OnFree", &PopupBoostOffer::OnFree);
}

}  // namespace korvanta
