/*
 * Both lookups turn the wave into the world the spawner draws from, then ask the picture catalogue
 * about that world.
 */
#include "ui/wave_enemy.h"

#include "config/sprite_manager.h"
#include "flow/spawner.h"
#include "foundation/wave_rules.h"

namespace korvanta {

std::string WaveEnemy::Picture(int wave) {
    const SpriteManager* sprites = SpriteManager::Instance();
    return sprites != nullptr ? sprites->GetWorldEnemySprite(Spawner::PoolWorld(wave), WaveRules::IsBossWave(wave)) : std::string();
}

// Makes no boss-wave check: a normal wave also gets its world's boss name.
std::string WaveEnemy::BossName(int wave) {
    const SpriteManager* sprites = SpriteManager::Instance();
    return sprites != nullptr ? sprites->GetWorldBossName(Spawner::PoolWorld(wave)) : std::string();
}

}  // namespace korvanta
