#include "tutorial/ui_tutorial_gun_fire.h"

#include "board/big_gun.h"
#include "board/player.h"
#include "combat/ingame_entity_manager.h"
#include "combat/ingame_object.h"
#include "flow/game_manager.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/component_registry.h"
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
        PointBesideNearestEnemy();
        EventManager::StartListening(GameEvent::kFire, EventListener::Bind(this, &UITutorialGunFire::OnFire));
        return;
    }
    EventManager::StopListening(GameEvent::kFire, EventListener::Bind(this, &UITutorialGunFire::OnFire));
    // The buy area comes back as the wave has it (a tutorial that ran past the first wave).
    if (PanelIngame* panel = Panel()) panel->UpdateBottomBar();
    Finish();
}

// The enemy nearest the end of the road (the one that came near, as the game stands paused)
// stays in sight: the hand goes beside it, on the side towards the middle of the board.
void UITutorialGunFire::PointBesideNearestEnemy() {
    GameObject* hand = m_Hand.Get();
    const Player* player = GameObject::FindObjectOfType<Player>();
    const BigGun* bigGun = player != nullptr ? player->GetBigGun() : nullptr;
    if (hand == nullptr || bigGun == nullptr) return;
    const Vec2 gun = bigGun->transform().Position();
    const IngameObject* nearest = nullptr;
    float best = 0.0f;
    for (IngameObject* enemy : IngameEntityManager::Instance().GetAllEnemyByType(IngameType::ENEMY)) {
        const float distance = (enemy->transform().Position() - gun).Length();
        if (nearest == nullptr || distance < best) {
            nearest = enemy;
            best = distance;
        }
    }
    if (nearest == nullptr) return;
    const Vec2 local = transform().InverseTransformPoint(nearest->transform().Position());
    hand->transform().SetPosition(transform().TransformPoint({local.x + (local.x > 0.0f ? -kBesideEnemy : kBesideEnemy), local.y}));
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

void UITutorialGunFire::Describe(ComponentTypeBuilder<UITutorialGunFire>& type) {
    type.Inherit<UITutorial>().Field("m_Hand", &UITutorialGunFire::m_Hand);
}

}  // namespace korvanta
