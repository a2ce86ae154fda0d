/*
 * Offers a boost video and, from the callback handed to BoostVideo, restarts the fight against a
 * weaker boss and closes the popup.
 */
#include "ui/popup_reduce_boss.h"

#include "flow/game_manager.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "ui/boost_video.h"
#include "ui/gui_manager.h"
#include "ui/panel_ingame.h"

namespace korvanta {

void PopupReduceBoss::OnCreated() {
    // Set before the base call, which registers the screen under m_ID; the other way round it
    // would register as PANEL_INGAME, the default.
    m_ID = UIID::POPUP_REDUCE_BOSS;
    UICanvas::OnCreated();
    const Ref<PopupReduceBoss> self = this;
    if (GUIManager* manager = GUIManager::Instance()) {
        manager->AddClickEvent(m_ButtonWatch.Get(), [self] { if (self) self->OnWatch(); }, false);
    }
}

void PopupReduceBoss::OnScreenRequest(const ScreenRequest& /*request*/) { Setup(); }

void PopupReduceBoss::OnWatch() {
    const Ref<PopupReduceBoss> self = this;
    BoostVideo::Show([self] {
        // The fight starts even if the popup is gone by now; only the close needs it, hence the
        // check on self.
        if (GameManager* game = GameManager::Instance()) game->FightWeakerBoss();
        if (self) self->OnClose();
    });
}

void PopupReduceBoss::OnEnabled() { PanelIngame::FollowPopup(UIID::POPUP_REDUCE_BOSS); }

void PopupReduceBoss::OnDisabled() { PanelIngame::ReleasePopup(UIID::POPUP_REDUCE_BOSS); }

void PopupReduceBoss::Describe(ComponentTypeBuilder<PopupReduceBoss>& type) {
    type.Inherit<UICanvas>().Field("m_ButtonWatch", &PopupReduceBoss::m_ButtonWatch);
}

}  // namespace korvanta
