#include "tutorial_fixture.h"

namespace korvanta {
namespace {

// A spot of the first world's board that is no cell: a press there fires the big gun.
constexpr Vec2 kOpenGround{0.535f, -1.09f};

class BigGunTutorialTest : public TutorialTest {};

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
