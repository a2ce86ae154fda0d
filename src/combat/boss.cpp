#include "combat/boss.h"

#include <cmath>
#include <numbers>

#include "flow/game_manager.h"
#include "flow/spawner.h"
#include "platform/transform.h"

namespace korvanta {

void Boss::BreakToMini() {
    GameManager* game = GameManager::Instance();
    Spawner* spawner = game != nullptr ? game->m_Spawner.Get() : nullptr;
    if (spawner == nullptr) return;
    spawner->AddTargetKillEnemy(kMiniCount);
    const Vec2 center = transform().Position();
    const BigNumber hp = GetMaxHp() / BigNumber(2);
    for (int i = 0; i < kMiniCount; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kMiniCount;
        const Vec2 pos = center + Vec2{std::cos(angle), std::sin(angle)} * kMiniSpread;
        spawner->SpawnEnemyMini(m_EnemyID, pos, hp, m_Level, m_WayPos);
    }
}

}  // namespace korvanta
