/*
 * Puts buffs on test enemies, steps the frames and checks slow rate, hit points and the list of
 * added buffs. Template builds a timed buff for a given maker; AddBuff stores a copy of it, or
 * refreshes the one already there from the same maker and type. A poison buff also needs the
 * damage of its hit in Value2, set before AddBuff, because its ticks are worked out from that.
 * Expected values follow from frame count times frame length, so changing either one moves the
 * moment at which a buff ticks or ends.
 */
#include <gtest/gtest.h>

#include "combat/buff.h"
#include "combat/poision_buff.h"
#include "combat_fixture.h"

namespace korvanta {
namespace {

using BuffTest = CombatTest;

Buff Template(BuffTypeID type, float value, float time, int maker) {
    Buff buff;
    buff.Init(type, value, time, false);
    buff.SetMakerID(maker);
    return buff;
}

TEST_F(BuffTest, SlowsOfTwoGunsStackToTheCapAndTheRestStaysWhenOneExpires) {
    TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(100));
    Buff forty = Template(BuffTypeID::MOVESPEED, 40.0f, 2.0f, 1);
    Buff fifty = Template(BuffTypeID::MOVESPEED, 50.0f, 2.0f, 2);
    enemy->AddBuff(&forty);
    RunFrames(5, 0.1f);
    enemy->AddBuff(&fifty);
    // 40 + 50 would be 90; the cap holds it at 70.
    EXPECT_EQ(enemy->m_SlowRate, 70.0f);

    RunFrames(16, 0.1f);  // 2.1 s after the first, 1.6 s after the second
    // The rate has to be worked out anew from the buffs that remain: taking 40 off the capped 70
    // would leave 30 instead of 50.
    EXPECT_EQ(enemy->m_SlowRate, 50.0f) << "the forty ran out first";
    RunFrames(5, 0.1f);
    EXPECT_EQ(enemy->m_SlowRate, 0.0f);
    EXPECT_TRUE(enemy->m_AddedBuffes.empty());
}

TEST_F(BuffTest, ARepeatedBuffOfTheSameMakerOnlyRestoresItsTime) {
    TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(100));
    Buff slow = Template(BuffTypeID::MOVESPEED, 20.0f, 2.0f, 7);
    const int first = enemy->AddBuff(&slow);
    RunFrames(15, 0.1f);
    Buff stronger = Template(BuffTypeID::MOVESPEED, 60.0f, 2.0f, 7);
    // Returning the id of the existing buff is how a caller sees that nothing new was added; the
    // 60 of the second template is dropped.
    EXPECT_EQ(enemy->AddBuff(&stronger), first);
    ASSERT_EQ(enemy->m_AddedBuffes.size(), 1u);
    EXPECT_EQ(enemy->m_SlowRate, 20.0f) << "the value stays";
    EXPECT_FLOAT_EQ(enemy->m_AddedBuffes[0]->m_AffectedTime, 2.0f);
    EXPECT_NE(enemy->m_AddedBuffes[0].get(), &slow) << "the character holds a copy, never the template";

    // 1.9 s after the refresh but 3.4 s after the first hit, when the first 2 s would be long
    // over.
    RunFrames(19, 0.1f);
    EXPECT_EQ(enemy->m_SlowRate, 20.0f) << "2 s from the refresh, not from the first hit";
    RunFrames(2, 0.1f);
    EXPECT_EQ(enemy->m_SlowRate, 0.0f);
}

TEST_F(BuffTest, BuffsStandStillWhileTheGameIsPaused) {
    GameManager* game = MakeGameManager();
    TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(1000));
    Buff slow = Template(BuffTypeID::MOVESPEED, 30.0f, 1.0f, 1);
    Buff poison = Template(BuffTypeID::POISON, 1.0f, 2.0f, 1);
    poison.SetValue2(BigNumber(40));
    enemy->AddBuff(&slow);
    enemy->AddBuff(&poison);
    game->PauseGame();
    // 5 s of frames, more than either buff lasts, so both would be gone if pausing did not hold
    // their time.
    RunFrames(50, 0.1f);
    EXPECT_EQ(enemy->m_SlowRate, 30.0f);
    EXPECT_EQ(enemy->GetHP().ToDouble(), 1000.0) << "no poison tick while paused";
    game->ResumeGame();
    RunFrames(11, 0.1f);
    EXPECT_EQ(enemy->m_SlowRate, 0.0f);
    EXPECT_LT(enemy->GetHP().ToDouble(), 1000.0);
}

TEST_F(BuffTest, PoisonTicksAQuarterOfTheHitEveryHalfSecondForTwoSeconds) {
    TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(1000));
    Buff poison = Template(BuffTypeID::POISON, 1.0f, 2.0f, 3);
    poison.SetValue2(BigNumber(40));
    enemy->AddBuff(&poison);
    ASSERT_NE(dynamic_cast<PoisionBuff*>(enemy->m_AddedBuffes[0].get()), nullptr) << "a poison copy is a PoisionBuff";

    // 0.125 has an exact binary form, so four frames add up to 0.5 s without rounding and the tick
    // falls in the fourth. It takes 40 / 4 = 10.
    RunFrames(4, 0.125f);
    EXPECT_EQ(enemy->GetHP(), BigNumber(990));
    RunFrames(12, 0.125f);
    EXPECT_EQ(enemy->GetHP(), BigNumber(960)) << "four ticks in 2 s, the last in the frame it runs out";
    EXPECT_TRUE(enemy->m_AddedBuffes.empty());
    RunFrames(8, 0.125f);
    EXPECT_EQ(enemy->GetHP(), BigNumber(960));
}

TEST_F(BuffTest, PoisonOfADeadOwnerStopsAndGoesWithTheNextSetUp) {
    TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(15));
    Buff poison = Template(BuffTypeID::POISON, 1.0f, 2.0f, 3);
    poison.SetValue2(BigNumber(40));
    enemy->AddBuff(&poison);
    // Ticks of 10 against 15 hit points: 5 remain after 0.5 s and the second tick, at 1 s, kills.
    // The single death counted below shows that dying is not reported again in the frames left.
    RunFrames(12, 0.1f);
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(enemy->deaths, 1);
    enemy->InitSpecification(BigNumber(100), BigNumber(0), 0, 0, 0, 1, 1);
    EXPECT_TRUE(enemy->m_AddedBuffes.empty());
}

TEST_F(BuffTest, HpBuffKeepsTheShareAndAtLeastOneHitPoint) {
    TestEnemy* enemy = MakeEnemy({0, 0}, BigNumber(100));
    enemy->OnHit(BigNumber(50), {0, 0}, Color::White(), "");
    Buff more;
    // This form of Init takes no duration. The value is a percentage of the maximum: +100 turns
    // 100 into 200, and the half that was left, 50, becomes 100.
    more.Init(BuffTypeID::HP, 100.0f, false);
    enemy->AddBuff(&more);
    EXPECT_EQ(enemy->GetMaxHp(), BigNumber(200));
    EXPECT_EQ(enemy->GetHP(), BigNumber(100));

    TestEnemy* frail = MakeEnemy({0, 0}, BigNumber(100));
    frail->OnHit(BigNumber(99), {0, 0}, Color::White(), "");
    ASSERT_EQ(frail->GetHP(), BigNumber(1));
    Buff less;
    // -100 percent would leave nothing of the maximum, so the result rests on the floor of one hit
    // point.
    less.Init(BuffTypeID::HP, -100.0f, false);
    frail->AddBuff(&less);
    EXPECT_EQ(frail->GetHP(), BigNumber(1)) << "re-execution never kills";
}

TEST_F(BuffTest, CopiesTakeFreshIdsTheirMakerAndValue2) {
    Buff poison = Template(BuffTypeID::POISON, 2.5f, 2.0f, 9);
    poison.SetValue2(BigNumber(3.0, 2));
    const std::unique_ptr<Buff> copy = Buff::Copy(poison);
    EXPECT_NE(dynamic_cast<PoisionBuff*>(copy.get()), nullptr);
    EXPECT_GT(copy->ID(), poison.ID());
    EXPECT_EQ(copy->GetMakerID(), 9);
    EXPECT_EQ(copy->Value2(), BigNumber(3.0, 2));
    EXPECT_EQ(copy->Value(), 2.5f);
    EXPECT_FALSE(copy->IsPernamentBuff);

    Buff slow = Template(BuffTypeID::MOVESPEED, 1.0f, 2.0f, 9);
    // The type of the buff, not the class of the source object, decides what Copy creates: both
    // sources here are plain Buff objects.
    EXPECT_EQ(dynamic_cast<PoisionBuff*>(Buff::Copy(slow).get()), nullptr);
}

TEST_F(BuffTest, ObjectsThatAreNotCharactersRefuseBuffs) {
    GameObject* object = GameObject::Create("Crate");
    IngameObject* crate = object->AddComponent<IngameObject>();
    Buff slow = Template(BuffTypeID::MOVESPEED, 10.0f, 2.0f, 1);
    // 0 is the answer for a refused buff, where a character returns the id of the buff it holds.
    EXPECT_EQ(crate->AddBuff(&slow), 0);
}

}  // namespace
}  // namespace korvanta
