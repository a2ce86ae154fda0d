#include "tutorial/ui_tutorial_gun_fire.h"

#include "board/big_gun.h"
#include "board/player.h"
#include "flow/game_manager.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/game_object.h"
#include "ui/panel_ingame.h"

namespace korvanta {

void UITutorialGunFire::StartTutorial() {
    m_FireTime = 0;
    UITutorial::StartTutorial();
}

void UITutorialGunFire::OnBehavior() {
    if (m_Step == 0) {
        if (Player* player = GameObject::FindObjectOfType<Player>()) {
            player->SetLock(false);
            if (BigGun* bigGun = player->GetBigGun()) bigGun->IsHoldingFire = true;
        }
        if (PanelIngame* panel = Panel()) panel->ShowPanelBuyAndRecycle(false);
        EventManager::StartListening(GameEvent::kFire, EventListener::Bind(this, &UITutorialGunFire::OnFire));
        return;
    }
    EventManager::StopListening(GameEvent::kFire, EventListener::Bind(this, &UITutorialGunFire::OnFire));
    // The buy area comes back as the wave has it (a tutorial that ran past the first wave).
    if (PanelIngame* panel = Panel()) panel->UpdateBottomBar();
    Finish();
}

void UITutorialGunFire::OnDestroyed() {
    EventManager::StopListening(GameEvent::kFire, EventListener::Bind(this, &UITutorialGunFire::OnFire));
    UITutorial::OnDestroyed();
}

void UITutorialGunFire::OnFire() {
    if (m_Step != 0) return;
    ++m_FireTime;
    if (GameManager* game = GameManager::Instance()) game->ResumeGame();
    if (m_FireTime >= kFireTimes) SetStep(1);
}

}  // namespace korvanta
