#include "ui/popup_x2_gun_speed.h"

#include "flow/game_manager.h"
#include "ui/boost_video.h"
#include "ui/gui_manager.h"

namespace korvanta {

void PopupX2GunSpeed::GrantBoost(double minutes) const {
    if (GameManager* game = GameManager::Instance()) game->DoubleSpeed(minutes);
}

void PopupX2GunSpeed::AfterVideo() {
    OnClose();
    BoostVideo::LogWatched(RewardType());
}

void PopupX2GunSpeed::WireButtons() {
    PopupBoostOffer::WireButtons();
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    const Ref<PopupX2GunSpeed> self = this;
    manager->AddClickEvent(m_ButtonNoThanks.Get(), [self] { if (self) self->OnClose(); }, false);
}

}  // namespace korvanta
