/*
 * Drives guns frame by frame and checks when they fire, what they fire and how buffs, levels and
 * ranks change both. A gun searches for an enemy in range, fires once its reload is over and sends
 * out bullets that carry the weapon's damage. Timing tests count shots through FiringFrames, after
 * CountShots has been called on the rig; bullet tests collect the bullets in flight from the
 * process-wide entity manager. That manager outlives a single case, so a test that loops over
 * cases resets the process state in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/buff.h"
#include "combat/bullet.h"
#include "combat/ingame_entity_manager.h"
#include "combat_fixture.h"
#include "combat/part_sprite.h"
#include "config/part_info.h"
#include "platform/animator.h"
#include "platform/process_state.h"

namespace korvanta {
namespace {

class WeaponTest : public CombatTest {
protected:
    // Also called by hand from a test that resets the process state. A failed ASSERT in here
    // leaves only this method, not the test that called it.
    void SetUp() override {
        CombatTest::SetUp();
        LoadGameData();
        ASSERT_NE(MakeSpriteManager(), nullptr);
    }

    // Frames (counted from 1) on which the gun fired during count frames of dt.
    static std::vector<int> FiringFrames(GunRig& rig, int count, float dt) {
        std::vector<int> frames;
        for (int frame = 1; frame <= count; ++frame) {
            // Compares the counter around each single frame, so several shots within one frame are
            // listed as one firing frame.
            const int before = rig.shots;
            RunFrames(1, dt);
            if (rig.shots > before) frames.push_back(frame);
        }
        return frames;
    }

    static std::vector<Bullet*> FlyingBullets() {
        std::vector<Bullet*> bullets;
        // The manager's method serves any object type despite its name; the cast then leaves out
        // whatever is registered as a bullet but is not a Bullet.
        for (IngameObject* object : IngameEntityManager::Instance().GetAllEnemyByType(IngameType::BULLET)) {
            if (auto* bullet = dynamic_cast<Bullet*>(object)) bullets.push_back(bullet);
        }
        return bullets;
    }
};

TEST_F(WeaponTest, AGunFiresOnlyAtAnEnemyInRangeAndOnItsReload) {
    GunRig rig = MakeGun({0, 0}, kBlaster);
    CountShots(rig);
    rig.weapon->initReloadTime(0.5f);
    TestEnemy* far = MakeEnemy({0, 4.6f}, BigNumber(1.0e6));  // the blaster reaches 4.5
    EXPECT_TRUE(FiringFrames(rig, 10, 0.125f).empty());

    far->transform().SetPosition({0, 4.5f});  // exactly at the edge counts as inside
    // The first shot needs no reload. After it, 0.5 s is four frames of 0.125 s, hence 1, 5, 9.
    // Both values are exact in binary, so no rounding can move a shot by a frame.
    EXPECT_EQ(FiringFrames(rig, 12, 0.125f), (std::vector<int>{1, 5, 9}));
}

TEST_F(WeaponTest, TheDoubleSpeedBuffHalvesTheReloadOnceAndItsEndRestoresIt) {
    GunRig rig = MakeGun({0, 0}, kBlaster);
    CountShots(rig);
    rig.weapon->initReloadTime(0.5f);
    MakeEnemy({0, 2}, BigNumber(1.0e6));
    Buff boost = Buff::DoubleGunSpeed();
    const int id = rig.gun->AddBuff(&boost);
    EXPECT_EQ(rig.gun->AddBuff(&boost), id) << "given twice, it stays one buff";
    EXPECT_EQ(rig.gun->m_AddedBuffes.size(), 1u);
    // 0.5 / 2. Had the second AddBuff counted as well, this would be 0.125. At 0.25 s a shot comes
    // every second frame: 1, 3, 5, 7.
    EXPECT_FLOAT_EQ(rig.weapon->GetReloadTime(), 0.25f);
    EXPECT_EQ(FiringFrames(rig, 8, 0.125f), (std::vector<int>{1, 3, 5, 7}));

    EXPECT_TRUE(rig.gun->RemoveBuff(Buff::kDoubleSpeedMakerID, BuffTypeID::ATTACK_SPEED)) << "the boost ended";
    EXPECT_FLOAT_EQ(rig.weapon->GetReloadTime(), 0.5f);
    // The buff is already gone, so a second removal finds nothing and reports false.
    EXPECT_FALSE(rig.gun->RemoveBuff(Buff::kDoubleSpeedMakerID, BuffTypeID::ATTACK_SPEED));
}

TEST_F(WeaponTest, ReloadFollowsTheLevelDownToItsFloor) {
    const PartInfo& blaster = *GameData::Instance().GetWeaponConfig(kBlaster);
    GunRig fresh = MakeGun({0, 0}, kBlaster, 1);
    EXPECT_FLOAT_EQ(fresh.weapon->GetReloadTime(), blaster.attackSpeed - blaster.increaseAttackSpeed);
    // At this level the straight line would fall far below zero; the reload stops at 0.01 s
    // instead.
    GunRig huge = MakeGun({0, 0}, kBlaster, 100000);
    EXPECT_FLOAT_EQ(huge.weapon->GetReloadTime(), 0.01f);
}

TEST_F(WeaponTest, APausedGameOrAHoldingGunDoesNotFireNorReload) {
    GameManager* game = MakeGameManager();
    GunRig rig = MakeGun({0, 0}, kBlaster);
    CountShots(rig);
    // Well in range all the time, so only the pause, and after it the hold, can explain why no
    // shot comes. No frame runs between the two, which keeps a stray shot out of the count.
    MakeEnemy({0, 2}, BigNumber(1.0e6));
    game->PauseGame();
    EXPECT_TRUE(FiringFrames(rig, 10, 0.1f).empty());
    game->ResumeGame();
    rig.gun->IsHoldingFire = true;
    EXPECT_TRUE(FiringFrames(rig, 10, 0.1f).empty());
}

TEST_F(WeaponTest, AHiddenTargetIsDroppedAtOnce) {
    GunRig rig = MakeGun({0, 0}, kBlaster);
    CountShots(rig);
    TestEnemy* enemy = MakeEnemy({0, 2}, BigNumber(1.0e6));
    RunFrames(1, 0.1f);
    EXPECT_EQ(rig.weapon->GetTarget(), enemy);
    enemy->IsHideOnRadar = true;
    RunFrames(1, 0.1f);
    EXPECT_EQ(rig.weapon->GetTarget(), nullptr);
    // Two more seconds show that the search does not pick the hidden enemy up again.
    EXPECT_TRUE(FiringFrames(rig, 20, 0.1f).empty());
}

TEST_F(WeaponTest, AnEnemyBetweenTheSearchRangeAndTheDropRangeIsPickedAndDroppedWithoutAShot) {
    GunRig rig = MakeGun({0, 0}, kBlaster);
    CountShots(rig);
    rig.weapon->m_AttackRange = 3.0f;  // as if set up with a shorter range than the search's
    // At distance 4 the enemy is inside the 4.5 that the search covers but outside the 3.0 at
    // which a target is kept, so it is let go before a shot can leave.
    MakeEnemy({0, 4}, BigNumber(1.0e6));
    EXPECT_TRUE(FiringFrames(rig, 10, 0.1f).empty());
    EXPECT_EQ(rig.weapon->GetTarget(), nullptr);
}

// The last member is the expected number of bullets of one shot, not an input.
struct PatternCase {
    int weapon;
    int level;
    int bullets;
};

TEST_F(WeaponTest, EachShotSendsTheLevelsBulletAmountStraightAtTheTarget) {
    // The gatling starts with two bullets and has one more after every ten levels: 2 at level 1, 3
    // at 11, 4 at 21.
    const PatternCase cases[] = {{kBlaster, 1, 1}, {kGatling, 1, 2}, {kGatling, 11, 3}, {kGatling, 21, 4}};
    for (const PatternCase& c : cases) {
        // Clears the bullets of the case before, which FlyingBullets would otherwise count too.
        ResetAllProcessState();
        SetUp();
        GunRig rig = MakeGun({1, 1}, c.weapon, c.level);
        // From the gun at (1, 1) this is an offset of (1.8, 2.4), which has length 3, so the unit
        // direction is exactly (0.6, 0.8).
        MakeEnemy({2.8f, 3.4f}, BigNumber(1.0e6));
        // The frame is this short so that the bullets are still in flight when they are collected.
        RunFrames(1, 0.01f);
        const std::vector<Bullet*> bullets = FlyingBullets();
        ASSERT_EQ(static_cast<int>(bullets.size()), c.bullets) << "weapon " << c.weapon << " level " << c.level;
        for (const Bullet* bullet : bullets) {
            EXPECT_NEAR(bullet->m_Direction.x, 0.6f, 1e-5f);
            EXPECT_NEAR(bullet->m_Direction.y, 0.8f, 1e-5f);
            EXPECT_FLOAT_EQ(bullet->m_Size, 0.7f);
            EXPECT_EQ(bullet->m_Damage, rig.weapon->GetDamage());
        }
    }
}

TEST_F(WeaponTest, AGunRaisedInPlaceFiresItsNewLevelsDamageAndAmountWithTheSpeedItWasSetUpWith) {
    GunRig rig = MakeGun({0, 0}, kGatling, 1);
    const BigNumber levelOne = rig.weapon->GetDamage();
    // Read before the level changes: the speed belongs to the bullet data written at setup, while
    // damage and amount are worked out from the current level.
    const float speed = rig.weapon->m_BulletInfo.bulletSpeed;
    rig.gun->SetLevel(11);  // a merge, without setting the gun up again
    // If both levels gave the same damage, the comparison in the loop could not tell the new level
    // from the old.
    ASSERT_NE(rig.weapon->GetDamage(), levelOne);
    MakeEnemy({0, 3}, BigNumber(1.0e6));
    RunFrames(1, 0.01f);
    const std::vector<Bullet*> bullets = FlyingBullets();
    ASSERT_EQ(bullets.size(), 3u);
    for (const Bullet* bullet : bullets) {
        EXPECT_EQ(bullet->m_Damage, rig.weapon->GetDamage());
        EXPECT_FLOAT_EQ(bullet->m_BaseSpeed, speed);
    }
}

TEST_F(WeaponTest, DamageFollowsLevelRankAndTheBulletsAreConfiguredFromTheWeapon) {
    GunRig rig = MakeGun({0, 0}, kRocket, 3, 2);
    const PartInfo& rocket = *GameData::Instance().GetWeaponConfig(kRocket);
    // Level 3 and rank 2, whose bonus is 25 percent. Further down, the speeds grow by the level
    // itself, times 3, but the area damage grows from level 1, times 2.
    EXPECT_EQ(rig.weapon->GetDamage(), GameData::GetDamage(3, BigNumber(rocket.damage), BigNumber(25)));
    const BulletInfo& info = rig.weapon->m_BulletInfo;
    EXPECT_EQ(info.bulletName, rocket.bulletName);
    EXPECT_FLOAT_EQ(info.bulletSpeed, rocket.bulletSpeed + rocket.bulletIncreaseSpeed * 3);
    EXPECT_FLOAT_EQ(info.bulletMaxSpeed, rocket.bulletMaxSpeed + rocket.bulletIncreaseSpeed * 3);
    EXPECT_FLOAT_EQ(info.aoeDamage, rocket.bulletAoeDamage + rocket.bulletIncreaseAoeDamage * 2);
    EXPECT_EQ(info.endEffectName, rocket.endEffectName);
    EXPECT_EQ(info.enemyTarget, IngameType::ENEMY);
}

}  // namespace
}  // namespace korvanta

namespace korvanta {
namespace {

// Can use WeaponTest although the namespace was closed above: within one source file, all unnamed
// namespace blocks at the same place are the same namespace.
TEST_F(WeaponTest, AShotPlaysTheGunsFiringAnimationAndItsMuzzleFlash) {
    GunRig rig = MakeGun({0, 0}, kBlaster);
    GameObject* head = GameObject::Create("Head", &rig.gun->transform());
    auto* image = head->AddComponent<PartSprite>();
    image->m_Animator = head->AddComponent<Animator>();
    rig.weapon->m_PartSprite = image;
    GameObject* muzzle = GameObject::Create("Muzzle", &head->transform());
    rig.weapon->m_FireEffect = muzzle->AddComponent<Animator>();
    // A frame without an enemy comes first, to show that the trigger is not already set before the
    // shot.
    RunFrames(1, 0.1f);
    EXPECT_FALSE(image->GetAnimator()->IsTriggerSet("ban")) << "no target, no shot";

    MakeEnemy({0, 2}, BigNumber(1.0e6));
    RunFrames(1, 0.1f);
    EXPECT_TRUE(image->GetAnimator()->IsTriggerSet("ban"));
    EXPECT_TRUE(rig.weapon->m_FireEffect->IsTriggerSet("Fire_1"));
}

}  // namespace
}  // namespace korvanta
