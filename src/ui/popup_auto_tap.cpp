/*
 * Logs the video offer when the popup is requested; once the video is watched, adds the auto-tap
 * time, closes the popup and logs the view.
 */
#include "ui/popup_auto_tap.h"

#include "platform/component_registry.h"
#include "profile/player_profile.h"
#include "ui/boost_video.h"

namespace korvanta {

void PopupAutoTap::OnScreenRequest(const ScreenRequest& /*request*/) { Setup(); }

void PopupAutoTap::Setup() { BoostVideo::LogAsk(WatchVideoRewardType::AUTO_TAP); }

void PopupAutoTap::OnWatch() {
    const Ref<PopupAutoTap> self = this;
    BoostVideo::Show([self] {
        // The time is granted even if the popup is gone by then; only closing needs it.
        if (PlayerProfile* profile = BoostVideo::Profile()) profile->AddAutoTapTime(kVideoSeconds);
        if (self) self->OnClose();
        BoostVideo::LogWatched(WatchVideoRewardType::AUTO_TAP);
    });
}

void PopupAutoTap::Describe(ComponentTypeBuilder<PopupAutoTap>& type) {
    type.Inherit<UICanvas>().Method("OnWatch", &PopupAutoTap::OnWatch);
}

}  // namespace korvanta
