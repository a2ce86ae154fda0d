#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "combat/enemy.h"
#include "combat/hit_flash.h"
#include "combat_fixture.h"
#include "flow/flow_components.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"

namespace korvanta {
namespace {

class HitFlashTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        RegisterFlowComponents(ComponentRegistry::Instance());
    }

    static Enemy* MakeTemplateEnemy(const std::string& name) {
        GameObject* object = GameObject::Instantiate(Resources::Instance().LoadTemplate("Enemy/" + name));
        if (object == nullptr) return nullptr;
        auto* enemy = object->GetComponent<Enemy>();
        enemy->InitSpecification(BigNumber(1000), BigNumber(0), 0, 0, 0, 1, 1);
        return enemy;
    }
    static SpriteRenderer& Overlay(const Enemy& enemy) { return *enemy.gameObject().GetComponent<HitFlash>()->m_Overlay.Get(); }
};

TEST_F(HitFlashTest, EveryEnemyAndBossFlashesWithItsOwnWhiteSilhouette) {
    for (const char* name : {"Enemy_1", "Enemy_2", "Enemy_3", "Enemy_4", "Enemy_5", "EnemyMini", "Boss_1", "Boss_2",
                             "Boss_3", "Boss_4", "Boss_5"}) {
        SCOPED_TRACE(name);
        Enemy* enemy = MakeTemplateEnemy(name);
        ASSERT_NE(enemy, nullptr) << Resources::Instance().LastError();
        ASSERT_NE(enemy->gameObject().GetComponent<HitFlash>(), nullptr);
        const SpriteRenderer& body = *enemy->gameObject().FindDeep("Body")->GetComponent<SpriteRenderer>();
        const SpriteRenderer& overlay = Overlay(*enemy);
        EXPECT_EQ(overlay.Sprite(), body.Sprite() + "_flash");
        EXPECT_EQ(overlay.m_Size, body.m_Size);
        EXPECT_TRUE(std::filesystem::exists(Resources::Instance().Root() + "/sprites/" + overlay.Sprite() + ".svg"));
        EXPECT_FALSE(overlay.IsLive()) << "flashing before any hit";
    }
}

TEST_F(HitFlashTest, AHitFlashesWhiteAndFadesWithinAMomentAndAPooledEnemyComesBackClean) {
    Enemy* enemy = MakeTemplateEnemy("Enemy_1");
    ASSERT_NE(enemy, nullptr);
    SpriteRenderer& overlay = Overlay(*enemy);
    enemy->OnHit(BigNumber(1), {0, 0}, Color::White(), "");
    EXPECT_TRUE(overlay.IsLive());
    const float start = overlay.GetTint().a;
    EXPECT_GT(start, 0.5f);
    RunFrames(3, 1.0f / 60.0f);
    EXPECT_LT(overlay.GetTint().a, start) << "the flash does not fade";
    EXPECT_TRUE(overlay.IsLive());
    RunFrames(10, 1.0f / 60.0f);
    EXPECT_FALSE(overlay.IsLive()) << "still white after 0.2 s";

    enemy->OnHit(BigNumber(1), {0, 0}, Color::White(), "");
    enemy->gameObject().SetActive(false);
    enemy->gameObject().SetActive(true);
    EXPECT_FALSE(overlay.IsLive()) << "a returning enemy still flashes";
}

}  // namespace
}  // namespace korvanta
