/*
 * Drives a laser gun frame by frame and checks when its ray burns, what it burns and when it is
 * drawn. A shot goes through a 1.2 s charge, a 1.5 s burn and a 0.2 s fade, and frames of 0.1 s
 * place the checks inside these phases. Damage is read as the hit points missing from very tough
 * enemies.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "combat_fixture.h"
#include "platform/particle_emitter.h"

namespace korvanta {
namespace {

class LaserTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        LoadGameData();
    }

    static double Lost(const TestEnemy* enemy) { return (kTough - enemy->GetHP()).ToDouble(); }

    // Far more than the shipped laser burns in a test.
    static inline const BigNumber kTough = BigNumber(1.0e15);
};

TEST_F(LaserTest, TheRayBurnsOnlyTheFirstEnemyEveryFrameWhileItFiresAndNeverWhilePaused) {
    GameManager* game = MakeGameManager();
    GunRig rig = MakeGun({0, 0}, kLaserWeapon);
    const double perFrame = rig.weapon->GetDamage().ToDouble() / 5.0;
    TestEnemy* first = MakeEnemy({0, 3}, kTough);
    TestEnemy* behind = MakeEnemy({0, 4}, kTough);
    behind->IsHideOnRadar = true;

    RunFrames(10, 0.1f);  // charging: 1.2 s from the shot on the first frame
    EXPECT_EQ(Lost(first), 0.0);
    // 1.5 s in all: past the 1.2 s charge and short of 2.7 s, where the burn ends.
    RunFrames(5, 0.1f);
    const double burnt = Lost(first);
    EXPECT_GT(burnt, 0.0);
    // Asks for a whole number of portions, not a fixed count, so the exact frame the burn starts
    // on does not matter.
    EXPECT_NEAR(burnt / perFrame, std::round(burnt / perFrame), 1e-6) << "whole frames of contact";
    EXPECT_EQ(Lost(behind), 0.0) << "the first collider on the ray takes it all";
    EXPECT_NEAR(rig.ray->EndPointTmp->transform().Position().y, 2.7f, 1e-4f) << "the drawn end stops at the enemy";

    game->PauseGame();
    RunFrames(5, 0.1f);
    EXPECT_EQ(Lost(first), burnt) << "no damage while paused";
    game->ResumeGame();
    RunFrames(1, 0.1f);
    // One more portion right after resuming shows that the burn goes on instead of charging again.
    EXPECT_NEAR(Lost(first) - burnt, perFrame, perFrame * 1e-6);
}

TEST_F(LaserTest, AShotChargesBurnsAndFadesBeforeItIsDone) {
    GunRig rig = MakeGun({0, 0}, kLaserWeapon);
    rig.weapon->m_Target = MakeEnemy({0, 3}, kTough);
    rig.weapon->Fire();
    EXPECT_TRUE(rig.laser->IsShooting());
    EXPECT_FALSE(rig.weapon->IsShotDone());
    // 2.8 s is one frame short of the end and 3.0 s one frame past it, so rounding in the summed
    // frame times cannot tip either check.
    RunFrames(28, 0.1f);  // 1.2 + 1.5 + 0.2 = 2.9 s
    EXPECT_TRUE(rig.laser->IsShooting());
    RunFrames(2, 0.1f);
    EXPECT_FALSE(rig.laser->IsShooting());
    EXPECT_TRUE(rig.weapon->IsShotDone());
    EXPECT_FALSE(rig.ray->IsRaycast);
}

TEST_F(LaserTest, TheRayAndItsFireEffectShowOnlyWhileTheWeaponHasATarget) {
    GameManager* game = MakeGameManager();
    GunRig rig = MakeGun({0, 0}, kLaserWeapon);
    GameObject* sparks = GameObject::Create("Sparks", &rig.weapon->transform());
    rig.laser->_FireEffect = sparks->AddComponent<ParticleEmitter>();
    RunFrames(1, 0.1f);
    EXPECT_FALSE(rig.ray->line->enabled());
    EXPECT_FALSE(rig.laser->_FireEffect->enabled());

    TestEnemy* enemy = MakeEnemy({0, 3}, kTough);
    // The line comes on within one frame of the enemy appearing, long before a charge could be
    // over.
    RunFrames(1, 0.1f);
    EXPECT_TRUE(rig.ray->line->enabled());
    EXPECT_TRUE(rig.laser->_FireEffect->enabled());

    game->PauseGame();
    rig.weapon->m_Target.Reset();  // as if its target went while the game is paused
    RunFrames(1, 0.1f);
    EXPECT_FALSE(rig.ray->line->enabled()) << "the ray follows the weapon also while paused";
    game->ResumeGame();
    RunFrames(1, 0.1f);
    ASSERT_EQ(rig.weapon->GetTarget(), enemy);
    EXPECT_TRUE(rig.ray->line->enabled());
}

TEST_F(LaserTest, ARayThatTouchesNothingBurnsToFullLength) {
    GunRig rig = MakeGun({0, 0}, kLaserWeapon, 1, 1, 4.0f);
    TestEnemy* aside = MakeEnemy({2, 2}, kTough);  // the target, off the ray's line
    // The target stands about 2.83 away, within the ray's length of 4, so the gun fires, yet the
    // ray runs up x = 0 and misses it.
    RunFrames(15, 0.1f);
    // Unless the ray is burning by now, the missing damage would prove nothing.
    ASSERT_TRUE(rig.ray->IsRaycast);
    EXPECT_EQ(Lost(aside), 0.0);
    EXPECT_EQ(rig.ray->EndPointTmp->transform().Position(), Vec2(0.0f, 4.0f));
    EXPECT_EQ(rig.ray->line->GetPosition(1), Vec2(0.0f, 4.0f));
}

}  // namespace
}  // namespace korvanta
