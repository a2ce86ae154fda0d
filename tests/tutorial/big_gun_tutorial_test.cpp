#include "flow/wave_outcomes.h"
#include "tutorial/ui_tutorial_gun_fire.h"
#include "tutorial_fixture.h"
#include "ui/ui_tap_hint.h"

namespace korvanta {
namespace {

// A spot of the first world's board that is no cell: a press there fires the big gun.
constexpr Vec2 kOpenGround{0.535f, -1.09f};

class BigGunTutorialTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        WaveOutcomes::SetListener([this](const WaveOutcome& outcome) { m_Outcomes.push_back(outcome); });
    }
    static const UITapHint* TapHint() { return GameObject::FindObjectOfType<UITapHint>(); }
    // The enemy nearest the big gun, in world points.
    Vec2 NearestEnemy() const {
        const Vec2 gun = m_Player->GetBigGun()->transform().Position();
        Vec2 nearest{99.0f, 99.0f};
        for (IngameObject* enemy : IngameEntityManager::Instance().GetAllEnemyByType(IngameType::ENEMY)) {
            const Vec2 at = enemy->transform().Position();
            if ((at - gun).Length() < (nearest - gun).Length()) nearest = at;
        }
        return nearest;
    }
    std::vector<WaveOutcome> m_Outcomes;
};

// A new player who keeps tapping, as the tutorial says, once a second, wins the first wave on
// those taps alone: a tap of a fresh big gun kills an enemy of the first wave.
TEST_F(BigGunTutorialTest, ANewPlayerWhoKeepsTappingWinsTheFirstWave) {
    StartMainScene(1, 0.0);
    ASSERT_TRUE(RunUntil([] { return Current() == TutorialType::BIG_GUN_FIRE; }, 30.0f));
    for (int tap = 0; tap < 90 && m_Outcomes.empty(); ++tap) {
        TapWorld(kOpenGround);
        Frames(60 - 3);
    }
    ASSERT_EQ(m_Outcomes.size(), 1u) << "the wave ended";
    EXPECT_TRUE(m_Outcomes[0].won);
    EXPECT_TRUE(m_Player->GetBigGun()->IsHoldingFire) << "by taps alone";
}

// One who stops tapping after the tutorial sees the pulsing tap sign at the big gun after
// three quiet seconds, and a tap takes it away. The tutorial's hand pointed beside the enemy.
TEST_F(BigGunTutorialTest, ANewPlayerWhoStopsTappingSeesTheTapHintAtTheBigGun) {
    StartDrawing();
    StartMainScene(1, 0.0);
    ASSERT_NE(TapHint(), nullptr) << "the HUD carries the tap hint";
    ASSERT_TRUE(RunUntil([] { return Current() == TutorialType::BIG_GUN_FIRE; }, 30.0f));
    EXPECT_FALSE(TapHint()->IsShown()) << "the game waits paused for the first tap: the overlay says it";
    const Transform& overlay = Manager().CurrentTutorial()->transform();
    const Vec2 hand = overlay.InverseTransformPoint(HandPosition());
    const Vec2 enemy = overlay.InverseTransformPoint(NearestEnemy());
    EXPECT_NEAR(std::abs(hand.x - enemy.x), UITutorialGunFire::kBesideEnemy, 1.0f) << "beside the enemy, not on it";
    EXPECT_NEAR(hand.y, enemy.y, 1.0f);
    Shot("big_gun_0_tap");
    for (int tap = 1; tap <= 5; ++tap) TapWorld(kOpenGround);
    ASSERT_EQ(Current(), TutorialType::NONE) << "five taps pass the tutorial";

    Run(2.5f);
    EXPECT_FALSE(TapHint()->IsShown()) << "not before three quiet seconds";
    Run(1.0f);
    ASSERT_TRUE(TapHint()->IsShown());
    const Vec2 sign = TapHint()->m_Hint->transform().Position();
    EXPECT_NEAR((sign - m_Player->GetBigGun()->transform().Position()).Length(), 0.0f, 1e-3f) << "at the big gun";
    Run(0.3f);
    Shot("big_gun_1_tap_hint");
    TapWorld(kOpenGround);
    EXPECT_FALSE(TapHint()->IsShown()) << "a tap takes it away";
    EXPECT_TRUE(m_Outcomes.empty()) << "all of this within the first wave";
}

TEST_F(BigGunTutorialTest, TheFirstEnemyNearTheRoadStartsItAndFiveTapsPassIt) {
    StartDrawing();
    StartMainScene(1);
    EXPECT_TRUE(m_Player->IsLock()) << "a new player's hand waits for the tutorial";
    ASSERT_NE(m_Player->GetBigGun(), nullptr);
    EXPECT_TRUE(m_Player->GetBigGun()->IsHoldingFire);

    ASSERT_TRUE(RunUntil([] { return Current() == TutorialType::BIG_GUN_FIRE; }, 30.0f))
        << "the first enemy reaches the trigger area";
    EXPECT_TRUE(m_Game->IsPauseGame());
    EXPECT_FALSE(m_Player->IsLock());
    EXPECT_EQ(Step(), 0);
    Shot("big_gun_0_tap");
    for (int tap = 1; tap <= 5; ++tap) {
        SCOPED_TRACE(tap);
        m_Game->PauseGame();  // every tap lets the wave go on, whatever held it
        TapWorld(kOpenGround);
        EXPECT_FALSE(m_Game->IsPauseGame());
        EXPECT_EQ(Current() == TutorialType::BIG_GUN_FIRE, tap < 5);
    }
    EXPECT_EQ(Stored(TutorialType::BIG_GUN_FIRE), 1);
    EXPECT_EQ(Manager().m_TutorialType, TutorialType::NONE);
    EXPECT_EQ(Step(), -1);
    EXPECT_TRUE(m_Player->GetBigGun()->IsHoldingFire) << "the hold stays until something else clears it";
    Frames(2);
    EXPECT_EQ(GameObject::Find("UITutorial_BIG_GUN_FIRE"), nullptr) << "the overlay is gone";
}

TEST_F(BigGunTutorialTest, PressesThatPickUpAPieceDoNotCount) {
    StartMainScene(1);
    ASSERT_TRUE(RunUntil([] { return Current() == TutorialType::BIG_GUN_FIRE; }, 30.0f));
    ASSERT_TRUE(m_Game->SpawnGunPackageToWaitingBoard());
    Frames(1);
    const std::vector<BaseGun*> packages = Packages();
    ASSERT_FALSE(packages.empty());
    const Vec2 at = packages.front()->transform().Position();
    for (int i = 0; i < 6; ++i) DragWorld(at, at);
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Current(), TutorialType::BIG_GUN_FIRE);
}

TEST_F(BigGunTutorialTest, APassedTutorialLeavesTheHandFreeAndNeverShows) {
    SetPassed(TutorialType::BIG_GUN_FIRE);
    StartMainScene(1);
    EXPECT_FALSE(m_Player->GetBigGun()->IsHoldingFire) << "the big gun fires by itself";
    ASSERT_TRUE(RunUntil([] { return GameObject::Find("UITutorial_TriggerTapFire") == nullptr; }, 30.0f))
        << "the trigger area goes after its first enemy";
    Frames(2);
    EXPECT_EQ(Manager().CurrentTutorial(), nullptr);
    EXPECT_FALSE(m_Game->IsPauseGame());
}

}  // namespace
}  // namespace korvanta
