/*
 * Plays whole waves of the main scene in simulated time and checks what the spawner sends, how a
 * wave is decided, what it pays and what reaches the save. Most tests start a wave, let Run step
 * the game to just before or just after an expected moment, and then read the spawner, the profile
 * and the recorded outcomes. Kills are dealt by hand with a hit far above any hit points, and
 * EndStep must follow before they count. The profile's wave number moves with each outcome: up one
 * on a win, down one on a loss. The pool tests near the end check how a wave number picks its
 * templates.
 */
#include <string>
#include <vector>

#include "board/big_gun.h"
#include "combat/boss.h"
#include "combat/enemy.h"
#include "combat/ingame_entity_manager.h"
#include "config/game_data.h"
#include "flow_fixture.h"
#include "foundation/message_dispatcher.h"
#include "foundation/simple_pool.h"
#include "platform/game_object.h"
#include "platform/preferences.h"
#include "profile/save_sources.h"
#include "platform/transform.h"

namespace korvanta {
namespace {

// Takes a snapshot of the enemies registered at this moment, so a list fetched earlier keeps its
// pointers after kills, and a test calls this again to see who is left. Objects of type ENEMY that
// are not an Enemy are skipped by the cast.
std::vector<Enemy*> LiveEnemies() {
    std::vector<Enemy*> enemies;
    for (IngameObject* object : IngameEntityManager::Instance().GetAllEnemyByType(IngameType::ENEMY)) {
        if (auto* enemy = dynamic_cast<Enemy*>(object)) enemies.push_back(enemy);
    }
    return enemies;
}

class SpawnerTest : public FlowTest {
protected:
    // These tests count what the spawner sends and kills by hand: the big gun, whose weapon
    // fires on its own reload, holds its fire.
    void StartMainScene(int wave = 1) {
        FlowTest::StartMainScene(wave);
        // The guns are looked up after the scene has started, because before that there are none
        // of this scene to find.
        for (BigGun* gun : GameObject::FindObjectsOfType<BigGun>()) gun->IsHoldingFire = true;
    }
};

// Each moment is bracketed by two runs: the banner comes between 1.4 and 1.6 s, the first enemy
// between 2.9 and 3.1 s.
TEST_F(SpawnerTest, ANormalWaveShowsItsBannerThenSendsTenEnemiesOneSecondApart) {
    StartMainScene(4);
    Run(1.4f);
    EXPECT_FALSE(WasRequested("ActiveStartWave"));
    Run(0.2f);
    ASSERT_TRUE(WasRequested("ActiveStartWave"));
    ASSERT_NE(m_Requests[0].Get<StartWaveBanner>(), nullptr);
    EXPECT_EQ(m_Requests[0].Get<StartWaveBanner>()->wave, 4);
    EXPECT_TRUE(m_Requests[0].Get<StartWaveBanner>()->isShow);
    Run(1.3f);
    EXPECT_TRUE(LiveEnemies().empty());
    Run(0.2f);
    ASSERT_EQ(LiveEnemies().size(), 1u);
    const Enemy* first = LiveEnemies()[0];
    EXPECT_EQ(first->m_EnemyID, GameData::GetEnemyIDByWave(4));
    EXPECT_EQ(first->m_EnemyID, 1);
    EXPECT_EQ(first->GetMaxHp(), GameData::GetHP(4, GameData::Instance().GetEnemyConfig(1)->hp));
    // At 7.1 s four more one-second gaps have passed since the first enemy: 1 + 4 = 5.
    Run(4.0f);
    EXPECT_EQ(LiveEnemies().size(), 5u);
    // The tenth is due at about 12 s. Running on to 13.1 s also shows that no eleventh follows.
    Run(6.0f);
    EXPECT_EQ(LiveEnemies().size(), 10u);
    EXPECT_EQ(m_Spawner->m_RemainingSpawnEnemy, 0);
}

TEST_F(SpawnerTest, TheTenthKillWinsAndPaysGoldForEachKill) {
    StartMainScene(2);
    // The first enemy comes at about 3 s and the tenth nine seconds later, so all ten stand on the
    // road at 12.5 s.
    Run(12.5f);
    std::vector<Enemy*> enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 10u);
    BigNumber expectedGold = m_Profile->GetGold();
    // Added ten times rather than multiplied by ten: BigNumber equality compares the fields
    // exactly, and one product could round differently from ten sums.
    for (int i = 0; i < 10; ++i) expectedGold = expectedGold + GameData::GetEnemyGoldEarn(2);
    // The bound leaves the last enemy alive, so nine kills can be seen not to decide the wave.
    for (std::size_t i = 0; i + 1 < enemies.size(); ++i) {
        enemies[i]->Damaged(BigNumber(1.0e30), Color::White(), {});
    }
    EXPECT_EQ(m_Spawner->m_CurrentKilledEnemy, 0) << "counted inside the hit";
    EndStep();
    EXPECT_TRUE(m_Outcomes.empty());
    EXPECT_EQ(m_Spawner->m_CurrentKilledEnemy, 9);
    enemies.back()->Damaged(BigNumber(1.0e30), Color::White(), {});
    EndStep();
    ASSERT_EQ(m_Outcomes.size(), 1u);
    EXPECT_EQ(m_Outcomes[0].wave, 2);
    EXPECT_TRUE(m_Outcomes[0].won);
    EXPECT_EQ(m_Profile->GetGold(), expectedGold);
    EXPECT_EQ(m_Profile->wave, 3);
    EXPECT_TRUE(LiveEnemies().empty());
}

TEST_F(SpawnerTest, AnEnemyAtTheEndOfTheRoadLosesTheWaveOnceWithoutGold) {
    StartMainScene(3);
    const BigNumber goldBefore = m_Profile->GetGold();
    // Stops at the first outcome; the 60 s are only a limit for a wave that is not decided.
    RunUntil([this] { return !m_Outcomes.empty(); }, 60.0f);
    ASSERT_EQ(m_Outcomes.size(), 1u);
    EXPECT_EQ(m_Outcomes[0].wave, 3);
    EXPECT_FALSE(m_Outcomes[0].won);
    EXPECT_EQ(m_Profile->GetGold(), goldBefore);
    EXPECT_EQ(m_Spawner->m_CurrentKilledEnemy, 0);
    EXPECT_EQ(m_Profile->wave, 2);
    // Everyone else stops and hides from the guns.
    for (const Enemy* enemy : LiveEnemies()) EXPECT_TRUE(enemy->IsHideOnRadar);
    // The stopped enemies cost nothing more, and are gone before the next wave.
    Run(1.6f);
    // The lost wave's enemies are cleared about 1.5 s after the loss, so 1.6 s is just enough.
    EXPECT_TRUE(LiveEnemies().empty());
    EXPECT_EQ(m_Outcomes.size(), 1u);
    EXPECT_EQ(m_Profile->wave, 2);
}

TEST_F(SpawnerTest, ALostWaveStopsSpawningAndTheNextBringsItsOwnTen) {
    StartMainScene(2);
    Run(5.1f);
    // Enemies came at about 3, 4 and 5 s.
    ASSERT_EQ(LiveEnemies().size(), 3u);
    m_Game->MarkLose();
    m_Game->MarkLose();  // a second arrival changes nothing
    m_Spawner->MarkKill();  // neither does a late kill
    ASSERT_EQ(m_Outcomes.size(), 1u);
    EXPECT_EQ(m_Profile->wave, 1);
    // The clearing falls between 1.4 and 1.6 s after the loss. A fourth enemy would have been due
    // within the first second, so three here means the spawning stopped.
    Run(1.4f);
    EXPECT_EQ(LiveEnemies().size(), 3u) << "no more enemies of the lost wave";
    Run(0.2f);
    EXPECT_TRUE(LiveEnemies().empty());
    // 1.5 s later the next wave begins and sends ten of its own.
    Run(1.5f);
    EXPECT_FALSE(m_Spawner->IsWaveDecided());
    EXPECT_EQ(m_Spawner->m_RemainingSpawnEnemy, 10);
    // The new wave is only about 0.1 s old here and needs about 12 s to send its tenth enemy.
    Run(12.1f);
    EXPECT_EQ(LiveEnemies().size(), 10u);
    EXPECT_EQ(m_Outcomes.size(), 1u);
}

// The wave of the last profile saved, as the next start would read it.
int SavedWave() {
    // A text that gives no profile counts as wave 0, which no check here expects, so a failed read
    // cannot pass for a saved wave.
    const auto saved = PlayerProfile::FromJsonString(Preferences::Shared().GetString(SaveSources::kPreferenceKey, ""));
    return saved ? saved->wave : 0;
}

TEST_F(SpawnerTest, EveryWaveOutcomeIsSavedAtOnceOrWhenTheSaveCooldownEnds) {
    StartMainScene(2);
    Run(12.5f);
    const std::vector<Enemy*> enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 10u);
    // Makes sure the 3 found after the win was written by the win and not by an earlier save.
    EXPECT_NE(SavedWave(), 3);
    for (Enemy* enemy : enemies) enemy->Damaged(BigNumber(1.0e30), Color::White(), {});
    EndStep();
    ASSERT_EQ(m_Outcomes.size(), 1u);
    EXPECT_EQ(SavedWave(), 3) << "a won wave is saved in the frame it is won";

    // Lost within the save cooldown: the wave down is owed and saved when the cooldown ends.
    Run(4.0f);
    // The next wave must be running by now, since a loss marked on a wave already decided changes
    // nothing.
    ASSERT_FALSE(m_Spawner->IsWaveDecided());
    m_Game->MarkLose();
    ASSERT_EQ(m_Outcomes.size(), 2u);
    EXPECT_EQ(m_Profile->wave, 2);
    EXPECT_EQ(SavedWave(), 3);
    // The win was saved about 4.0 s before the loss, and 5.1 s after it the owed save is written,
    // so the cooldown ends in between.
    Run(1.1f);
    EXPECT_EQ(SavedWave(), 2);
}

// The save of a won wave holds everything the wave paid, its last kill too: for a boss,
// twenty times a kill's gold.
TEST_F(SpawnerTest, AWonBossWaveIsSavedWithTheBossGold) {
    StartMainScene(5);
    Run(5.5f);  // past the save cooldown of the start, so the win is saved at once
    // Using at(0) throws on an empty list, so a boss that did not come fails the test instead of
    // reading past the end.
    auto* boss = dynamic_cast<Boss*>(LiveEnemies().at(0));
    ASSERT_NE(boss, nullptr);
    const BigNumber paid = GameData::GetEnemyGoldEarn(5);
    ASSERT_EQ(paid, GameData::GetBaseEnemyGoldEarn(5) * BigNumber(20)) << "a boss pays twenty kills";
    const BigNumber expected = m_Profile->GetGold() + paid;
    boss->Damaged(BigNumber(1.0e30), Color::White(), {});
    EndStep();
    ASSERT_EQ(m_Outcomes.size(), 1u);
    ASSERT_TRUE(m_Outcomes[0].won);
    const auto saved = PlayerProfile::FromJsonString(Preferences::Shared().GetString(SaveSources::kPreferenceKey, ""));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->wave, 6);
    EXPECT_EQ(m_Profile->GetGold(), expected);
    // The wave number alone would not show a save written between the win and the payment, so the
    // stored gold is compared with the live gold too.
    EXPECT_EQ(saved->gold, m_Profile->gold) << "saved without the boss's gold";
}

TEST_F(SpawnerTest, ABossWaveSendsOneBossEvenWhilePaused) {
    StartMainScene(5);
    m_Game->PauseGame();
    // The boss is due at about 3 s, inside the pause, and comes all the same, unlike the enemies
    // of a normal wave.
    Run(3.1f);
    const std::vector<Enemy*> enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_NE(dynamic_cast<Boss*>(enemies[0]), nullptr);
    EXPECT_EQ(m_Spawner->m_TargetKilledEnemy, 1);
}

TEST_F(SpawnerTest, APausedNormalWaveHoldsItsEnemiesBack) {
    StartMainScene(2);
    Run(3.1f);
    ASSERT_EQ(LiveEnemies().size(), 1u);
    m_Game->PauseGame();
    // The second enemy was due at about 4 s, which falls inside this pause.
    Run(3.0f);
    EXPECT_EQ(LiveEnemies().size(), 1u);
    // The one that was due comes as soon as the game goes on.
    m_Game->ResumeGame();
    Run(0.1f);
    EXPECT_EQ(LiveEnemies().size(), 2u);
}

TEST_F(SpawnerTest, AWeakerBossHasSevenTenthsOfTheHitPoints) {
    StartMainScene(5);
    Run(3.1f);
    const Vec2 start = LiveEnemies()[0]->transform().Position();
    const BigNumber full = GameData::GetHP(5, GameData::Instance().GetEnemyConfig(GameData::GetEnemyIDByWave(5))->hp);
    EXPECT_EQ(LiveEnemies()[0]->GetMaxHp(), full);
    const Boss* weaker = m_Spawner->SpawnBoss(GameData::GetEnemyIDByWave(5), start, 5, true);
    ASSERT_NE(weaker, nullptr);
    // The factor is the float 0.7f on purpose: widened to double it differs from 0.7 in about the
    // eighth decimal, and this comparison is exact.
    EXPECT_EQ(weaker->GetMaxHp(), full * BigNumber(0.7f));
}

TEST_F(SpawnerTest, ABossBrokenIntoMinisRaisesTheKillTarget) {
    StartMainScene(5);
    Run(3.1f);
    auto* boss = dynamic_cast<Boss*>(LiveEnemies().at(0));
    ASSERT_NE(boss, nullptr);
    boss->BreakToMini();
    // The boss itself stays a target beside its ten minis: 1 + 10 = 11.
    EXPECT_EQ(m_Spawner->m_TargetKilledEnemy, 11);
    const std::vector<Enemy*> enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 11u);
    for (const Enemy* enemy : enemies) {
        if (enemy == boss) continue;
        EXPECT_EQ(enemy->GetMaxHp(), boss->GetMaxHp() / BigNumber(2));
        EXPECT_EQ(enemy->m_Level, 5);
        EXPECT_FLOAT_EQ(enemy->m_Speed, GameData::Instance().GetEnemyConfig(enemy->m_EnemyID)->speed * 2.0f);
    }
    // Ten kills are not enough any more.
    for (Enemy* enemy : enemies) {
        if (enemy != boss) enemy->Damaged(BigNumber(1.0e30), Color::White(), {});
    }
    EndStep();
    EXPECT_TRUE(m_Outcomes.empty());
    boss->Damaged(BigNumber(1.0e30), Color::White(), {});
    EndStep();
    ASSERT_EQ(m_Outcomes.size(), 1u);
    EXPECT_TRUE(m_Outcomes[0].won);
}

TEST_F(SpawnerTest, ABossAtTheEndReportsItsRemainingHitPoints) {
    m_Screens = {"POPUP_REDUCE_BOSS"};
    StartMainScene(5);
    Run(3.1f);
    Enemy* boss = LiveEnemies().at(0);
    // Taking 80 % leaves the boss alive with a fifth of its hit points to carry to the end of the
    // road.
    boss->Damaged(boss->GetMaxHp() * BigNumber(0.8), Color::White(), {});
    RunUntil([this] { return !m_Outcomes.empty(); }, 60.0f);
    ASSERT_EQ(m_Outcomes.size(), 1u);
    EXPECT_FALSE(m_Outcomes[0].won);
    EXPECT_TRUE(WasRequested("POPUP_REDUCE_BOSS")) << "20 % left";
    EXPECT_TRUE(m_Game->IsPauseGame());
}

TEST_F(SpawnerTest, MessagesStopOrRemoveEnemies) {
    StartMainScene(2);
    Run(4.1f);
    ASSERT_EQ(LiveEnemies().size(), 2u);
    Enemy* walking = LiveEnemies()[0];
    const Vec2 before = walking->transform().Position();
    MessageDispatcher::Instance()->DispatchMessage(IngameType::ENEMY, MessageTypes::Msg_Win);
    Run(0.5f);
    // Msg_Win leaves the enemy in the list but stops it and hides it from the guns; only
    // Msg_Deactive below takes it off the board.
    EXPECT_EQ(walking->transform().Position(), before);
    EXPECT_TRUE(walking->IsHideOnRadar);
    MessageDispatcher::Instance()->DispatchMessage(IngameType::ENEMY, MessageTypes::Msg_Deactive);
    EXPECT_TRUE(LiveEnemies().empty());
    // The pointer can still be read because the enemy was switched off, not destroyed.
    EXPECT_FALSE(walking->gameObject().IsActiveInHierarchy());
}

TEST(SpawnerPools, TheWorldOfThePoolsAndTheTemplateCycle) {
    // The values fit wave / 20 + 1 in whole numbers: 19 gives 0 + 1, 20 gives 1 + 1, 40 gives 2 +
    // 1.
    EXPECT_EQ(Spawner::PoolWorld(1), 1);
    EXPECT_EQ(Spawner::PoolWorld(19), 1);
    EXPECT_EQ(Spawner::PoolWorld(20), 2);
    EXPECT_EQ(Spawner::PoolWorld(40), 3);
    EXPECT_EQ(Spawner::EnemyTemplatePath("Enemy_", 2), "Enemy/Enemy_2");
    EXPECT_EQ(Spawner::EnemyTemplatePath("Boss_", 5), "Enemy/Boss_5");
    // Past the last shipped world the templates repeat, as the layouts do.
    EXPECT_EQ(Spawner::EnemyTemplatePath("Enemy_", 6), "Enemy/Enemy_1");
    // With five worlds of templates, 12 becomes (12 - 1) % 5 + 1 = 2.
    EXPECT_EQ(Spawner::EnemyTemplatePath("Boss_", 12), "Enemy/Boss_2");
}

TEST_F(SpawnerTest, AtWaveTwentyThePoolsHoldTheSecondWorld) {
    StartMainScene(20);
    Run(3.1f);
    const std::vector<Enemy*> enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 1u);
    // Searching with rfind from position 0 tests for a prefix, so whatever the pool appends to the
    // template's name does not matter.
    EXPECT_EQ(enemies[0]->gameObject().name().rfind("Boss_2", 0), 0u) << enemies[0]->gameObject().name();
    // This wave sends only a boss, so the pool of ordinary enemies is checked by spawning from it
    // directly.
    const GameObject* enemy = SimplePool::Spawn("Enemy", {}, 0.0f);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->name().rfind("Enemy_2", 0), 0u) << enemy->name();
}

}  // namespace
}  // namespace korvanta
