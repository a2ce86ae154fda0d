/*
 * Checks the white overlay that lights up when an enemy is hit, from the art behind it to its
 * place in the order of a kill. Enemies are built from their templates with fixed values and
 * struck through OnHit; simulated frames then let the overlay fade. The kill is followed through
 * the main event queue, so nothing is counted until the queue is drained.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "combat/enemy.h"
#include "combat/hit_flash.h"
#include "combat/ui_damaged_effect.h"
#include "combat_fixture.h"
#include "flow/flow_components.h"
#include "foundation/game_events.h"
#include "foundation/game_event_queue.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace korvanta {
namespace {

class HitFlashTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        RegisterFlowComponents(ComponentRegistry::Instance());
    }

    // Returns null when no object comes out of the template, which callers assert on before using
    // it. The template must hold an Enemy component, as that is not checked here. With 1000 hit
    // points, a hit of 1 leaves the enemy alive and one of 1500 kills it.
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
        // The name alone would match even with no art behind it, so the file is looked for too.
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
    // 3 frames make 0.05 s, enough to dim but not to end the flash; the 10 after them bring it to
    // 13/60, about 0.22 s.
    RunFrames(3, 1.0f / 60.0f);
    EXPECT_LT(overlay.GetTint().a, start) << "the flash does not fade";
    EXPECT_TRUE(overlay.IsLive());
    RunFrames(10, 1.0f / 60.0f);
    EXPECT_FALSE(overlay.IsLive()) << "still white after 0.2 s";

    enemy->OnHit(BigNumber(1), {0, 0}, Color::White(), "");
    // No frame runs between the hit and the switch-off, so time cannot have ended the flash: the
    // off-and-on cycle has to clear it.
    enemy->gameObject().SetActive(false);
    enemy->gameObject().SetActive(true);
    EXPECT_FALSE(overlay.IsLive()) << "a returning enemy still flashes";
}

// A floating damage number up now says text.
bool NumberShown(const std::string& text) {
    const std::vector<UIDamagedEffect*> numbers = GameObject::FindObjectsOfType<UIDamagedEffect>();
    return std::any_of(numbers.begin(), numbers.end(), [&](const UIDamagedEffect* fx) {
        return fx->gameObject().IsActiveInHierarchy() && fx->m_TextDamage && fx->m_TextDamage->text() == text;
    });
}

// A killing hit runs one way: its number goes up, the hit points fall, the enemy flashes, and
// only once the hit is over is the kill counted, once.
TEST_F(HitFlashTest, AKillingHitShowsItsNumberFlashesAndIsCountedOnceAfterIt) {
    MakeSpriteManager();
    RunFrames(1, 0.1f);
    Enemy* enemy = MakeTemplateEnemy("Enemy_1");
    ASSERT_NE(enemy, nullptr);
    const HitFlash& flash = *enemy->gameObject().GetComponent<HitFlash>();
    struct AtTheKill {
        bool numberShown = false;
        BigNumber hp;
        bool flashing = true;
    };
    std::vector<AtTheKill> kills;
    GameObject* listener = GameObject::Create("KillListener");
    GameEventQueue::Main().Listen<EnemyKilled>(GameStage::COUNT, *listener, [&](const EnemyKilled&) {
        // The number must read the full 1500 of the hit, although the enemy had 1000 left.
        kills.push_back({NumberShown(BigNumber(1500).ToString(1000)), enemy->GetHP(), flash.IsFlashing()});
    });

    enemy->OnHit(BigNumber(1500), {0, 0}, Color::White(), "");
    EXPECT_TRUE(kills.empty()) << "counted inside the hit";
    // OnHit leaves the kill waiting in the queue; Drain is what calls the listener.
    GameEventQueue::Main().Drain();
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_TRUE(kills[0].numberShown);
    // 1000 less 1500 stops at zero instead of going to -500.
    EXPECT_EQ(kills[0].hp, BigNumber::ZERO());
    EXPECT_TRUE(kills[0].flashing) << "the hit was not over when the kill was counted";

    enemy->OnHit(BigNumber(1500), {0, 0}, Color::White(), "");
    // Without this second drain, another kill event would sit unseen in the queue and the count
    // would hold for the wrong reason.
    GameEventQueue::Main().Drain();
    EXPECT_EQ(kills.size(), 1u) << "a dead enemy is killed again";
}

}  // namespace
}  // namespace korvanta
