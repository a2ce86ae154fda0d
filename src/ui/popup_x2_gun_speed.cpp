/*
 * Turns the generic boost offer into the double-gun-speed one and adds a no-thanks button that
 * closes it without a boost.
 */
#include "ui/popup_x2_gun_speed.h"

#include "flow/game_manager.h"
#include "ui/boost_video.h"
#include "ui/gui_manager.h"
#include "platform/button.h"
#include "platform/component_registry.h"

namespace korvanta {

void PopupX2GunSpeed::GrantBoost(double minutes) const {
    if (GameManager* game = GameManager::Instance()) game->DoubleSpeed(minutes);
}

void PopupX2GunSpeed::AfterVideo() {
    OnClose();
    BoostVideo::LogWatched(RewardType());
}

void PopupX2GunSpeed::WireButtons() {
    // The base buttons are wired before the manager test, so a null manager costs this popup only
    // the no-thanks handler.
    PopupBoostOffer::WireButtons();
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    // The handler keeps a Ref and tests it on every click instead of relying on a bare this.
    const Ref<PopupX2GunSpeed> self = this;
    manager->AddClickEvent(m_ButtonNoThanks.Get(), [self] { if (self) self->OnClose(); }, false);
}

void PopupX2GunSpeed::Describe(ComponentTypeBuilder<PopupX2GunSpeed>& type) {
    type.Inherit<PopupBoostOffer>().Field("m_ButtonNoThanks", &PopupX2GunSpeed::m_ButtonNoThanks);
}

}  // namespace korvanta
