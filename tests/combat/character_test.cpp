/*
 * Drives Character through its public calls and checks what they leave behind: hit points, state,
 * position, id and callbacks. Tests make a TestEnemy with MakeEnemy, which also registers and
 * initialises it, then call OnHit, AddHp, MoveByWay, Reset or InitSpecification. Hits and state
 * changes are checked straight after the call, while walking needs RunFrames to advance simulated
 * time. A lethal hit enters the dead state, and Reset leads from there back to waiting.
 */
#include <gtest/gtest.h>

#include "combat/buff.h"
#include "combat/character_dead_state.h"
#include "combat/character_global_state.h"
#include "combat/character_move_by_way.h"
#include "combat/character_wait_state.h"
#include "combat/ingame_entity_manager.h"
#include "combat_fixture.h"
#include "platform/collider_2d.h"

namespace korvanta {
namespace {

using CharacterTest = CombatTest;

struct HitCase {
    const char* name;
    BigNumber hp;
    BigNumber damage;
    bool dies;
};

TEST_F(CharacterTest, DamageKillsAtExactlyTheRemainingHitPointsAndNotAHairBelow) {
    // The rows sit on both sides of the limit: damage equal to the hit points kills, while 100
    // against 99.999 leaves a tiny remainder that must not round to zero. The row with one extra
    // hit point checks the same for large values.
    const HitCase cases[] = {
        {"exact", BigNumber(100), BigNumber(100), true},
        {"a hair short", BigNumber(100), BigNumber(99.999), false},
        {"more than enough", BigNumber(100), BigNumber(250), true},
        {"big exact", BigNumber(1.5, 5), BigNumber(1.5, 5), true},
        {"big, one more hit point", BigNumber(1.5, 5) + BigNumber(1), BigNumber(1.5, 5), false},
        {"big hit on a small enemy", BigNumber(3), BigNumber(2.0, 4), true},
    };
    for (const HitCase& c : cases) {
        TestEnemy* enemy = MakeEnemy({0, 0}, c.hp);
        enemy->OnHit(c.damage, {0, 0}, Color::White(), "");
        EXPECT_EQ(enemy->IsDead(), c.dies) << c.name;
        EXPECT_EQ(enemy->deaths, c.dies ? 1 : 0) << c.name;
        if (c.dies) {
            EXPECT_EQ(enemy->GetHP(), BigNumber::ZERO()) << c.name << ": hit points never stay negative";
            EXPECT_FALSE(enemy->m_Collider->enabled()) << c.name;
            EXPECT_TRUE(enemy->m_StateMachine.isInState(CharacterDeadState::Instance())) << c.name;
        } else {
            EXPECT_EQ(enemy->GetHP(), c.hp - c.damage) << c.name;
        }
    }
}

TEST_F(CharacterTest, NothingHappensForHarmlessHitsOrHitsOnTheDead) {
    TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(10));
    enemy->OnHit(BigNumber(0), {0, 0}, Color::White(), "");
    enemy->OnHit(BigNumber(-5), {0, 0}, Color::White(), "");
    EXPECT_EQ(enemy->GetHP(), BigNumber(10));

    // The first hit takes 10 from 10 and kills. The second lands on a dead enemy and must neither
    // count another death nor push the hit points below zero.
    enemy->OnHit(BigNumber(10), {0, 0}, Color::White(), "");
    enemy->OnHit(BigNumber(10), {0, 0}, Color::White(), "");
    EXPECT_EQ(enemy->deaths, 1) << "a character dies once";
    EXPECT_EQ(enemy->GetHP(), BigNumber::ZERO());
}

TEST_F(CharacterTest, TakenDamageBuffRaisesEveryHit) {
    TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(1000));
    Buff takeMore;
    takeMore.Init(BuffTypeID::TAKE_DAMAGE, 50.0f, 5.0f, false);
    enemy->AddBuff(&takeMore);
    // The 50 acts as a percentage on top of the hit: 100 becomes 150, so 1000 falls to 850. No
    // frame runs in between, so the buff counts as soon as it is added.
    enemy->OnHit(BigNumber(100), {0, 0}, Color::White(), "");
    EXPECT_EQ(enemy->GetHP(), BigNumber(850));
}

TEST_F(CharacterTest, AddHpStaysWithinZeroAndTheMaximum) {
    TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(50));
    // The enemy starts full at 50, so 20 more changes nothing; later 50 - 80 would be -30 and is
    // held at zero.
    enemy->AddHp(BigNumber(20));
    EXPECT_EQ(enemy->GetHP(), BigNumber(50));
    enemy->AddHp(BigNumber(-80));
    EXPECT_EQ(enemy->GetHP(), BigNumber::ZERO());
}

TEST_F(CharacterTest, WalkingTheRoadAtTheConfiguredSpeedCarriesOverCornersAndReportsArrivalOnceAFrameLater) {
    // Speed 2 (no acceleration) at 0.25 s a frame: half a unit a step. The corner at (1, 0)
    // is passed in the middle of the third step.
    TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(10), 2.0f, 10.0f, 0.0f);
    int arrivals = 0;
    enemy->MoveByWay(std::vector<Vec2>{{0.0f, 0.0f}, {1.25f, 0.0f}, {1.25f, 1.0f}}, [&] { ++arrivals; });

    RunFrames(1, 0.25f);  // (0, 0) is reached at once: the step goes on towards (1.25, 0)
    EXPECT_NEAR(enemy->transform().Position().x, 0.5f, 1e-5f);
    // The second frame ends at x = 1.0. The third spends 0.25 reaching x = 1.25 and its other 0.25
    // going up, so no distance is lost at the corner.
    RunFrames(2, 0.25f);
    EXPECT_NEAR(enemy->transform().Position().x, 1.25f, 1e-5f);
    EXPECT_NEAR(enemy->transform().Position().y, 0.25f, 1e-5f) << "the rest of the step turns the corner";
    RunFrames(1, 0.25f);
    EXPECT_NEAR(enemy->transform().Position().y, 0.75f, 1e-5f);
    // Only 0.25 of this half-unit step is needed to reach y = 1; the rest is dropped because no
    // point follows.
    RunFrames(1, 0.25f);
    EXPECT_EQ(enemy->transform().Position(), Vec2(1.25f, 1.0f)) << "stops exactly on the last point";
    EXPECT_EQ(arrivals, 0);
    RunFrames(1, 0.25f);
    EXPECT_EQ(arrivals, 1) << "arrival is reported on the following frame";
    EXPECT_TRUE(enemy->m_StateMachine.isInState(CharacterWaitState::Instance()));
    RunFrames(3, 0.25f);
    EXPECT_EQ(arrivals, 1);
}

struct WalkCase {
    const char* name;
    float speed, maxSpeed, accel, slow;
    float expectedPerFrame;  // at dt 0.1
};

TEST_F(CharacterTest, StepFollowsSpeedAccelerationShareMaximumAndSlow) {
    // Speed plus acceleration * dt is capped at the maximum, and a slow takes its percentage off.
    // With dt 0.1 the second row gives (1 + 10 * 0.1) * 0.1 = 0.2, the third caps 6 at 3 and gives
    // 0.3, and the fourth gives 2 * 0.3 * 0.1 = 0.06.
    const WalkCase cases[] = {
        {"plain speed", 2.0f, 10.0f, 0.0f, 0.0f, 0.2f},
        {"acceleration adds its one-frame share", 1.0f, 10.0f, 10.0f, 0.0f, 0.2f},
        {"the maximum caps the step", 5.0f, 3.0f, 10.0f, 0.0f, 0.3f},
        {"a slow of 70 leaves 30 percent", 2.0f, 10.0f, 0.0f, 70.0f, 0.06f},
        {"standing still", 0.0f, 10.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const WalkCase& c : cases) {
        TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(10), c.speed, c.maxSpeed, c.accel);
        // Set after MakeEnemy because InitSpecification puts the slow rate back to zero.
        enemy->m_SlowRate = c.slow;
        enemy->MoveByWay(std::vector<Vec2>{{100.0f, 0.0f}}, nullptr);
        RunFrames(3, 0.1f);
        // Three equal steps are expected, so the acceleration share must not build up from frame
        // to frame.
        EXPECT_NEAR(enemy->transform().Position().x, 3.0f * c.expectedPerFrame, 1e-4f) << c.name;
        GameObject::Destroy(&enemy->gameObject());
    }
}

TEST_F(CharacterTest, AStandingCharacterNeverReachesTheEnd) {
    TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(10), 0.0f, 0.0f, 0.0f);
    bool arrived = false;
    enemy->MoveByWay(std::vector<Vec2>{{1.0f, 0.0f}}, [&] { arrived = true; });
    // Ten simulated seconds of zero-length steps: a step that covers no distance must not be taken
    // for an arrival.
    RunFrames(100, 0.1f);
    EXPECT_FALSE(arrived);
    EXPECT_EQ(enemy->transform().Position(), Vec2(0.0f, 0.0f));
}

TEST_F(CharacterTest, NothingMovesWhileTheGameIsPaused) {
    GameManager* game = MakeGameManager();
    TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(10), 2.0f, 10.0f, 0.0f);
    enemy->MoveByWay(std::vector<Vec2>{{100.0f, 0.0f}}, nullptr);
    game->PauseGame();
    RunFrames(10, 0.1f);
    EXPECT_EQ(enemy->transform().Position(), Vec2(0.0f, 0.0f));
    game->ResumeGame();
    // One frame after resuming moves just 2 * 0.1 = 0.2, so the second spent paused is not made
    // up.
    RunFrames(1, 0.1f);
    EXPECT_NEAR(enemy->transform().Position().x, 0.2f, 1e-5f);
}

TEST_F(CharacterTest, StatesChangeInTheirOrderAndTheFirstStateIsNotEntered) {
    TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(10), 1.0f, 1.0f, 0.0f);
    auto& machine = enemy->m_StateMachine;
    EXPECT_TRUE(machine.isInState(CharacterWaitState::Instance()));
    EXPECT_EQ(machine.GlobalState(), CharacterGlobalState::Instance());
    EXPECT_TRUE(enemy->hooks.empty()) << "the initial wait state is set, not entered";

    enemy->MoveByWay(std::vector<Vec2>{{5.0f, 0.0f}}, nullptr);
    EXPECT_TRUE(machine.isInState(CharacterMoveByWay::Instance()));
    EXPECT_EQ(machine.PreviousState(), CharacterWaitState::Instance());

    enemy->OnHit(BigNumber(10), {0, 0}, Color::White(), "");
    EXPECT_TRUE(machine.isInState(CharacterDeadState::Instance()));
    EXPECT_EQ(machine.PreviousState(), CharacterMoveByWay::Instance());

    // Unlike the initial setup, Reset makes a real change from dead to wait and so calls
    // OnStartWait. That is the single "wait" in the list below.
    enemy->Reset();
    EXPECT_TRUE(machine.isInState(CharacterWaitState::Instance()));
    EXPECT_EQ(enemy->hooks, (std::vector<std::string>{"move", "dead", "wait"}));
}

TEST_F(CharacterTest, ResetOfADeadCharacterLeavesItWaitingWithNoHitPointsAndNoId) {
    TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(10));
    const int id = enemy->ID();
    int deadCalls = 0;
    enemy->m_DeadCallback = [&] { ++deadCalls; };
    enemy->OnHit(BigNumber(20), {0, 0}, Color::White(), "");
    enemy->transform().SetLocalScale({2.0f, 2.0f});
    // Reset restores the scale but leaves the hit points at zero; InitSpecification is what fills
    // them again.
    enemy->Reset();
    EXPECT_EQ(deadCalls, 1) << "the dead callback runs once and is cleared";
    EXPECT_EQ(enemy->GetHP(), BigNumber::ZERO());
    EXPECT_EQ(enemy->ID(), -1);
    EXPECT_EQ(IngameEntityManager::Instance().GetEntityFromID(id), nullptr);
    EXPECT_EQ(enemy->transform().LocalScale(), Vec2::One());
}

TEST_F(CharacterTest, InitSpecificationSetsEverythingUpAgain) {
    TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(10), 1.0f, 2.0f, 0.5f);
    Buff slow;
    slow.Init(BuffTypeID::MOVESPEED, 30.0f, 2.0f, false);
    enemy->AddBuff(&slow);
    enemy->IsHideOnRadar = true;
    // This lethal hit means InitSpecification starts from zero hit points and a disabled collider,
    // on top of the buff and the radar flag set above. No Reset comes in between.
    enemy->OnHit(BigNumber(10), {0, 0}, Color::White(), "");

    enemy->InitSpecification(BigNumber(40), BigNumber(3), 1.5f, 2.5f, 0.25f, 7, 2);
    EXPECT_EQ(enemy->GetHP(), BigNumber(40));
    EXPECT_EQ(enemy->GetMaxHp(), BigNumber(40));
    EXPECT_TRUE(enemy->m_AddedBuffes.empty());
    EXPECT_EQ(enemy->m_SlowRate, 0.0f);
    EXPECT_FALSE(enemy->IsHideOnRadar);
    EXPECT_TRUE(enemy->m_Collider->enabled());
    EXPECT_EQ(enemy->m_Level, 7);
    EXPECT_EQ(enemy->GetRank(), 2);
}

}  // namespace
}  // namespace korvanta
