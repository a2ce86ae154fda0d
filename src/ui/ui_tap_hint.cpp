#include "ui/ui_tap_hint.h"

#include "board/big_gun.h"
#include "board/player.h"
#include "combat/character.h"
#include "combat/ingame_entity_manager.h"
#include "flow/game_manager.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace korvanta {

void UITapHint::OnFrame() {
    GameObject* hint = m_Hint.Get();
    if (hint == nullptr) return;
    const BigGun* gun = BoardBigGun();
    const bool waiting = gun != nullptr && gun->IsHoldingFire && EnemiesWalk();
    // A shot fired since the last frame is a tap (or auto tap): the quiet time starts again.
    const double shot = gun != nullptr ? gun->LastForceFireTime() : m_SeenShot;
    if (!waiting || shot != m_SeenShot) {
        m_Quiet = 0.0f;
        m_SeenShot = shot;
    } else {
        m_Quiet += FrameClock::Instance().DeltaTime();
    }
    const bool show = waiting && m_Quiet >= m_QuietSeconds;
    if (show) hint->transform().SetPosition(gun->transform().Position());
    if (hint->IsActiveSelf() != show) hint->SetActive(show);
}

bool UITapHint::IsShown() const { return m_Hint && m_Hint->IsActiveInHierarchy(); }

BigGun* UITapHint::BoardBigGun() {
    const GameManager* game = GameManager::Instance();
    Player* player = game != nullptr ? game->m_Player.Get() : nullptr;
    return player != nullptr ? player->GetBigGun() : nullptr;
}

// The game runs and some enemy is on its way (stopped enemies of a lost wave hide from the guns).
bool UITapHint::EnemiesWalk() {
    const GameManager* game = GameManager::Instance();
    if (game == nullptr || game->IsPauseGame()) return false;
    return IngameEntityManager::Instance().FindOfType(IngameType::ENEMY, [](const IngameObject& object) {
        const auto* enemy = dynamic_cast<const Character*>(&object);
        return enemy != nullptr && !enemy->IsHideOnRadar;
    }) != nullptr;
}

void UITapHint::Describe(ComponentTypeBuilder<UITapHint>& type) {
    type.Field("m_Hint", &UITapHint::m_Hint)
        .Field("m_QuietSeconds", &UITapHint::m_QuietSeconds);
}

}  // namespace korvanta
