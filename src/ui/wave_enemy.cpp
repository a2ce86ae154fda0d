#include "ui/wave_enemy.h"

#include "config/sprite_manager.h"
#include "flow/spawner.h"

namespace korvanta {

// Every fifth wave.
bool WaveEnemy::IsBossWave(int wave) { return wave % 5 == 0; }

std::string WaveEnemy::Picture(int wave) {
    const SpriteManager* sprites = SpriteManager::Instance();
    return sprites != nullptr ? sprites->GetWorldEnemySprite(Spawner::PoolWorld(wave), IsBossWave(wave)) : std::string();
}

std::string WaveEnemy::BossName(int wave) {
    const SpriteManager* sprites = SpriteManager::Instance();
    return sprites != nullptr ? sprites->GetWorldBossName(Spawner::PoolWorld(wave)) : std::string();
}

}  // namespace korvanta
