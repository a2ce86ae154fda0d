/*
 * Follows bullets from the shot to their end: direct hits, area blasts, carried buffs, flight
 * limits, walls, end effects and camera shake. Some tests let a gun from MakeGun aim and fire by
 * itself; others take a bullet straight from the pool with LooseBullet to control its speed and
 * damage. Damage is read as the hit points an enemy has lost, and effects are noticed through the
 * number of free objects in their pools. Tests that need several fresh worlds call
 * ResetAllProcessState and then SetUp again, after which earlier pointers and pool counts no
 * longer apply.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/aoe_explosion.h"
#include "combat/bullet.h"
#include "combat/ingame_entity_manager.h"
#include "combat/poision_buff.h"
#include "combat_fixture.h"
#include "foundation/pool.h"
#include "foundation/simple_pool.h"
#include "platform/process_state.h"
#include "platform/box_collider_2d.h"
#include "platform/camera.h"
#include "platform/camera_shake.h"
#include "platform/circle_collider_2d.h"
#include "platform/component_registry.h"

namespace korvanta {
namespace {

class BulletTest : public CombatTest {
protected:
    // Also called by hand after ResetAllProcessState, so everything a test needs has to be built
    // here. The sprite manager must exist before LooseBullet, which takes the bullet template from
    // it.
    void SetUp() override {
        CombatTest::SetUp();
        LoadGameData();
        ASSERT_NE(MakeSpriteManager(), nullptr);
    }

    static double Lost(const TestEnemy* enemy, const BigNumber& start) { return (start - enemy->GetHP()).ToDouble(); }

    // Idle objects in a pool, or 0 when there is no such pool. Tests compare two readings: one
    // fewer means that an effect was taken out and is still showing, an equal count that none is
    // out.
    static std::size_t Free(const char* pool) {
        const Pool* found = SimplePool::Find(pool);
        return found != nullptr ? found->FreeCount() : 0;
    }

    // A bullet from the pool, set up as a weapon would, flying up from the origin.
    static Bullet* LooseBullet(float speed, float maxSpeed, float minSpeed, float accel, float aoe = 0.0f) {
        const ObjectTemplate* bulletTemplate = SpriteManager::Instance()->GetBulletTemplate("Bullet");
        SimplePool::Preload(bulletTemplate, 10, "Bullet");
        Bullet* bullet = SimplePool::Spawn("Bullet", {0, 0}, 0)->GetComponent<Bullet>();
        bullet->RegisterInScene();
        // The 10 is the damage that the buff test below expects to find in Value2. The limits go
        // in as maximum before minimum, the other way round from what one might expect.
        bullet->InitBullet(BigNumber(10), speed, maxSpeed, minSpeed, accel, 0, IngameType::ENEMY, "bullet_blaster", 0, 1);
        bullet->SetAoeDamage(aoe);
        // Named here so that tests can look for the end effect in the pool of the same name.
        bullet->m_EndEffectName = "Effect_Impact";
        bullet->FireTowardTarget({0, 100});
        return bullet;
    }

    static const BigNumber kTough;
};

// Far more hit points than the shots take, so the enemy survives and the damage can be read from
// what it lost.
const BigNumber BulletTest::kTough = BigNumber(1.0e6);

TEST_F(BulletTest, ABulletKillsWithExactlyEnoughDamageAndNotAHairMore) {
    for (const int level : {1, 150}) {
        for (const bool hair : {false, true}) {
            ResetAllProcessState();
            SetUp();
            GunRig rig = MakeGun({0, 0}, kBlaster, level);
            rig.weapon->initReloadTime(10.0f);  // one shot
            const BigNumber d = rig.weapon->GetDamage();
            // Scaling v and keeping m makes the surplus a billionth of the damage at both levels.
            // The subtraction has to preserve that much, or the enemy would die at level 150 where
            // the numbers are larger.
            const BigNumber hp = hair ? d + BigNumber(d.v * 1e-9, d.m) : d;
            TestEnemy* enemy = MakeEnemy({0, 2}, hp);
            RunFrames(20, 0.02f);
            EXPECT_EQ(enemy->IsDead(), !hair) << "level " << level << (hair ? " with a hair more" : " exact");
            EXPECT_EQ(enemy->deaths, hair ? 0 : 1);
        }
    }
}

TEST_F(BulletTest, TheAreaBlastReachesOnlyTheEnemiesInsideIt) {
    GunRig rig = MakeGun({0, 0}, kRocket);
    const BigNumber d = rig.weapon->GetDamage();
    TestEnemy* hit = MakeEnemy({0, 3}, kTough);
    // About 0.85 units from the enemy that is hit, against 2.5 for the far one; the radius of the
    // blast has to fall between the two.
    TestEnemy* near = MakeEnemy({0.8f, 3.3f}, kTough);
    TestEnemy* far = MakeEnemy({2.5f, 3.0f}, kTough);
    near->IsHideOnRadar = far->IsHideOnRadar = true;  // the rocket aims at the first one
    RunFrames(40, 0.02f);
    EXPECT_NEAR(Lost(hit, kTough), d.ToDouble() * 1.5, 1e-6) << "the hit and then the blast";
    // Only the blast reaches this one, half of the weapon's damage; the enemy hit directly takes
    // the full hit plus the same half.
    EXPECT_NEAR(Lost(near, kTough), d.ToDouble() * 0.5, 1e-6);
    EXPECT_EQ(Lost(far, kTough), 0.0);
}

TEST_F(BulletTest, SlowAndPoisonArriveWithTheBulletFromTheGun) {
    GunRig frost = MakeGun({0, 0}, kFrost);
    TestEnemy* slowed = MakeEnemy({0, 2}, kTough);
    RunFrames(20, 0.02f);
    ASSERT_EQ(slowed->m_AddedBuffes.size(), 1u);
    EXPECT_EQ(slowed->m_SlowRate, 20.0f);
    // The maker is the gun, not the bullet, so further hits from one gun refresh its slow while
    // two guns can stack theirs.
    EXPECT_EQ(slowed->m_AddedBuffes[0]->GetMakerID(), frost.gun->ID());

    // Five units to the side, away from the frost gun and its enemy, so that each enemy carries
    // one buff only.
    GunRig venom = MakeGun({5, 0}, kPoison);
    const BigNumber d = venom.weapon->GetDamage();
    TestEnemy* poisoned = MakeEnemy({5, 2}, kTough);
    RunFrames(20, 0.02f);
    ASSERT_EQ(poisoned->m_AddedBuffes.size(), 1u);
    const Buff& poison = *poisoned->m_AddedBuffes[0];
    EXPECT_NE(dynamic_cast<const PoisionBuff*>(&poison), nullptr);
    EXPECT_EQ(poison.Value2(), d) << "the poison carries the damage of the bullet";
    EXPECT_NEAR(Lost(poisoned, kTough), d.ToDouble(), 1e-3);
    // 0.9 s of frames in all since the venom gun was made, flight included: time for the tick at
    // 0.5 s after the hit, but not for the one at 1 s.
    RunFrames(25, 0.02f);
    EXPECT_NEAR(Lost(poisoned, kTough), d.ToDouble() * 1.25, 1e-3) << "one tick of a quarter after 0.5 s";
}

TEST_F(BulletTest, ABulletCarriesItsOwnCopyOfTheWeaponsBuffsFromTheMomentItFires) {
    Buff poison;
    poison.Init(BuffTypeID::POISON, 10.0f, 2.0f, false);
    Bullet* first = LooseBullet(1, 1, 1, 0);
    first->ApplyEffect({&poison});
    Bullet* second = LooseBullet(1, 1, 1, 0);
    // Must come before ApplyEffect, which stores the damage the bullet has at that moment in the
    // poison's Value2.
    second->AmplifyDamage(400.0f);
    second->ApplyEffect({&poison});
    // Changes the shared template after both shots; the copies keep 10, which they could not do if
    // the bullets held pointers to it.
    poison.Init(BuffTypeID::POISON, 99.0f, 2.0f, false);  // the weapon levels up in between

    ASSERT_EQ(first->m_BuffInfos.size(), 1u);
    EXPECT_EQ(first->m_BuffInfos[0]->BuffType(), BuffTypeID::POISON);
    EXPECT_NE(dynamic_cast<const PoisionBuff*>(first->m_BuffInfos[0].get()), nullptr);
    EXPECT_EQ(first->m_BuffInfos[0]->Value(), 10.0f);
    EXPECT_EQ(first->m_BuffInfos[0]->Value2(), BigNumber(10)) << "its own damage, not the last shot's";
    EXPECT_EQ(second->m_BuffInfos[0]->Value2(), second->m_Damage);
    EXPECT_EQ(poison.Value2(), BigNumber()) << "the weapon's template stays as it is";
}

TEST_F(BulletTest, FlightKeepsTheSpeedWithinItsLimitsAndNeverStepsMoreThanAUnit) {
    Bullet* steady = LooseBullet(10, 20, 5, 0);
    RunFrames(20, 0.05f);
    // 20 frames of 0.05 s are 1 s, so at speed 10 the bullet covers 10 units.
    EXPECT_NEAR(steady->transform().Position().y, 10.0f, 1e-4f);

    Bullet* fast = LooseBullet(10, 20, 5, 50);
    RunFrames(4, 0.05f);
    // 10 + 50 * 0.2 = 20, exactly the maximum; the four frames after it must not add more.
    EXPECT_FLOAT_EQ(fast->m_Speed, 20.0f) << "maximum reached after 0.2 s";
    RunFrames(4, 0.05f);
    EXPECT_FLOAT_EQ(fast->m_Speed, 20.0f);

    Bullet* capped = LooseBullet(100, 100, 100, 0);
    const float before = capped->transform().Position().y;
    RunFrames(3, 0.05f);
    // At speed 100 a frame of 0.05 s would cover 5 units. Each step is cut to 1, so three frames
    // give 3 instead of 15.
    EXPECT_NEAR(capped->transform().Position().y - before, 3.0f, 1e-4f);
}

TEST_F(BulletTest, ABulletThatHitsNothingIsConsumedAfterSixSecondsExplodingWithAreaDamage) {
    const std::size_t blasts = Free("AoeEffect");
    Bullet* bullet = LooseBullet(1, 1, 1, 0, 50);
    // Read while the bullet is in flight, because the entity lookup after its end needs the id it
    // flew with.
    const int id = bullet->ID();
    // 5.9 s, just short of the limit; the two frames after the check bring it to 6.1 s.
    RunFrames(59, 0.1f);
    EXPECT_TRUE(bullet->gameObject().IsActiveSelf());
    RunFrames(2, 0.1f);
    EXPECT_FALSE(bullet->gameObject().IsActiveSelf());
    EXPECT_EQ(IngameEntityManager::Instance().GetEntityFromID(id), nullptr);
    EXPECT_EQ(Free("AoeEffect"), blasts - 1);
}

TEST_F(BulletTest, AWallTakesTheBulletWithoutBlastOrEndEffect) {
    GameObject* wall = GameObject::Create("Wall");
    wall->SetTag("Wall");
    wall->transform().SetPosition({0, 2});
    wall->AddComponent<BoxCollider2D>();
    const std::size_t blasts = Free("AoeEffect");
    const std::size_t sparks = Free("Effect_Impact");
    // Area damage and an end effect are both set on this bullet, so the unchanged counts below
    // come from the wall and not from a bullet that had nothing to show.
    Bullet* bullet = LooseBullet(10, 10, 10, 0, 50);
    RunFrames(20, 0.02f);
    EXPECT_FALSE(bullet->gameObject().IsActiveSelf());
    EXPECT_EQ(Free("AoeEffect"), blasts);
    EXPECT_EQ(Free("Effect_Impact"), sparks);
}

TEST_F(BulletTest, TheEndEffectShowsOnlyInsideTheVisibleScreen) {
    const std::size_t sparks = Free("Effect_Impact");
    MakeGun({0, 0}, kBlaster);
    MakeEnemy({0, 2}, kTough);
    RunFrames(20, 0.02f);
    EXPECT_EQ(Free("Effect_Impact"), sparks - 1);

    ResetAllProcessState();
    SetUp();
    // Counted again because the reset rebuilt the pools; the first reading says nothing about
    // these.
    const std::size_t sparksAgain = Free("Effect_Impact");
    MakeGun({0, 4.5f}, kBlaster);
    TestEnemy* above = MakeEnemy({0, 6.5f}, kTough);
    RunFrames(20, 0.02f);
    EXPECT_LT(above->GetHP(), kTough) << "hit above the screen";
    EXPECT_EQ(Free("Effect_Impact"), sparksAgain);
}

TEST_F(BulletTest, OnlyTheWeaponsThatAskForItShakeTheCameraWhenTheirBulletsHit) {
    struct Case {
        int weapon;
        bool shakes;
    };
    for (const Case c : {Case{kRocket, true}, Case{kBlaster, false}, Case{kFrost, false}}) {
        SCOPED_TRACE(c.weapon);
        ResetAllProcessState();
        SetUp();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->AddComponent<CameraShake>();
        GunRig rig = MakeGun({0, 0}, c.weapon);
        rig.weapon->initReloadTime(10.0f);  // one shot
        TestEnemy* enemy = MakeEnemy({0, 2}, kTough);
        bool moved = false;
        for (int i = 0; i < 60; ++i) {
            RunFrames(1, 0.02f);
            // Remembers movement from any frame, since the shake dies out and the camera is back
            // at rest by the time the loop ends.
            moved = moved || camera->transform().LocalPosition() != Vec2{0, 0};
        }
        // Checked first: without a hit the camera would stay still and the cases that expect no
        // shake would pass for the wrong reason.
        ASSERT_LT(enemy->GetHP(), kTough) << "the shot missed";
        EXPECT_EQ(moved, c.shakes);
        EXPECT_NEAR(camera->transform().LocalPosition().Length(), 0.0f, 1e-5f);
    }
}

TEST_F(BulletTest, TwoEnemiesEnteringInTheSameStepShareOneBullet) {
    GunRig rig = MakeGun({0, 0}, kBlaster);
    const BigNumber d = rig.weapon->GetDamage();
    TestEnemy* first = MakeEnemy({0, 2}, kTough);
    TestEnemy* second = MakeEnemy({0.05f, 2}, kTough);
    second->IsHideOnRadar = true;
    RunFrames(20, 0.02f);
    // Only the sum is checked, because which of the two takes the bullet is left open; together
    // they must lose one hit, not two.
    EXPECT_NEAR(Lost(first, kTough) + Lost(second, kTough), d.ToDouble(), 1e-3);
}

TEST_F(BulletTest, NothingIsMadePerShotOnceThePoolsAreWarm) {
    MakeGun({0, 0}, kGatling);
    MakeGun({1, 0}, kRocket);
    MakeEnemy({0.5f, 2.5f}, kTough);
    // 3 s of fire to let both pools grow to what these guns need. nextId rises with each object a
    // pool makes, so it must stand still over the next 10 s.
    RunFrames(60, 0.05f);
    const int bullets = SimplePool::Find("Bullet")->nextId;
    const int blasts = SimplePool::Find("AoeEffect")->nextId;
    RunFrames(200, 0.05f);
    EXPECT_EQ(SimplePool::Find("Bullet")->nextId, bullets);
    EXPECT_EQ(SimplePool::Find("AoeEffect")->nextId, blasts);
}

}  // namespace
}  // namespace korvanta

namespace korvanta {
namespace {

// Answers the clearing bullet's named message.
class ClearReceiver : public Behaviour {
public:
    void DestroyByClearBullet() { ++cleared; }
    int cleared = 0;
};

TEST_F(BulletTest, AClearingBulletSendsItsMessageToOtherBulletsAndFliesOn) {
    // The message is sent by name, so the method has to be registered under that name before the
    // bullet reaches the receiver.
    ComponentRegistry::Instance()
        .Register<ClearReceiver>("ClearReceiver")
        .Method("DestroyByClearBullet", &ClearReceiver::DestroyByClearBullet);
    GameObject* other = GameObject::Create("Other bullet");
    other->SetTag("Bullet");
    other->transform().SetPosition({0, 1});
    other->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    auto* receiver = other->AddComponent<ClearReceiver>();

    Bullet* plain = LooseBullet(5, 5, 5, 0);
    // 0.5 s at speed 5 is 2.5 units, well past the receiver at height 1, so a bullet without the
    // flag has met it and sent nothing.
    RunFrames(10, 0.05f);
    EXPECT_EQ(receiver->cleared, 0);
    EXPECT_TRUE(plain->gameObject().IsActiveSelf());

    plain->Destroy();
    Bullet* clearing = LooseBullet(5, 5, 5, 0);
    // The flag is the only difference from the plain bullet, which flew the same path at the same
    // speed.
    clearing->IsClearBullet = true;
    RunFrames(10, 0.05f);
    EXPECT_EQ(receiver->cleared, 1);
    EXPECT_TRUE(clearing->gameObject().IsActiveSelf()) << "a bullet is no target: this one flies on";
}

}  // namespace
}  // namespace korvanta
