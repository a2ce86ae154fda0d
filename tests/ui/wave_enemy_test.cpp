#include <gtest/gtest.h>

#include <string>

#include "flow/flow_components.h"
#include "flow/spawner.h"
#include "foundation/wave_rules.h"
#include "platform/game_object.h"
#include "platform/resources.h"
#include "platform/sprite_renderer.h"
#include "popup_fixture.h"
#include "ui/wave_enemy.h"

namespace korvanta {
namespace {

class WaveEnemyTest : public testing::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        RegisterFlowComponents(ComponentRegistry::Instance());  // the enemies
    }
};

// The picture of the enemy a template makes.
std::string BodyOf(const std::string& path) {
    GameObject* enemy = GameObject::Instantiate(Resources::Instance().LoadTemplate(path));
    if (enemy == nullptr) return "no template " + path + ": " + Resources::Instance().LastError();
    const GameObject* body = enemy->FindDeep("Body");
    const SpriteRenderer* sprite = body != nullptr ? body->GetComponent<SpriteRenderer>() : nullptr;
    std::string picture = sprite != nullptr ? sprite->Sprite() : "no body in " + path;
    GameObject::Destroy(enemy);
    return picture;
}

// What the screens announce for a wave is what the spawner sends: the picture of the
// template it fills its pools from, enemies or boss, past the last world too.
TEST_F(WaveEnemyTest, TheAnnouncedEnemyIsTheOneTheSpawnerSends) {
    for (const int wave : {1, 4, 5, 19, 20, 21, 39, 40, 45, 60, 61, 85, 100, 101, 140, 150}) {
        SCOPED_TRACE(wave);
        const bool boss = WaveRules::IsBossWave(wave);
        const std::string path = Spawner::EnemyTemplatePath(boss ? "Boss_" : "Enemy_", Spawner::PoolWorld(wave));
        EXPECT_EQ(WaveEnemy::Picture(wave), BodyOf(path)) << path;
        EXPECT_FALSE(WaveEnemy::BossName(wave).empty());
    }
}

}  // namespace
}  // namespace korvanta
