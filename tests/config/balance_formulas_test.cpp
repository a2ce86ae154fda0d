/*
 * Pins the balance curves to worked values: hit points, gold, prices, damage, offline income,
 * lookup tables, random bonuses and card draws. Curve checks are rows of a name, a computed value
 * and an expected number, passed one by one to a shared comparison. Random results are drawn many
 * times and held to their range or their expected share. The closing tests cover values that
 * change with weapon level and the amounts held by item packages.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/game_data.h"
#include "platform/random.h"

namespace korvanta {
namespace {

// Values worked out by hand from the curves (1.31, 1.12 and 1.15 are single-precision).
struct FormulaCase {
    const char* what;
    BigNumber value;
    double expected;
};

// The tolerance is a millionth of the expected value plus 1e-9. The second part matters for an
// expected 0, as in the rank 1 bonus, where the first part vanishes.
void ExpectClose(const FormulaCase& c) {
    const double actual = c.value.ToDouble();
    EXPECT_NEAR(actual, c.expected, std::abs(c.expected) * 1e-6 + 1e-9) << c.what;
}

TEST(BalanceFormulasTest, EnemyHitPointsJumpOnBossWavesAndFallBackAfter) {
    const BigNumber ten(10.0);
    // After wave 1, an ordinary wave takes 1.31 to the wave number less one for each boss wave
    // passed: 6 - 1 = 5, 11 - 2 = 9, 56 - 11 = 45. A boss wave keeps its full number and adds a
    // factor, so wave 5 gives 10 x 1.31^5 x 2, about 77.159, and wave 6 drops to half of that.
    const FormulaCase cases[] = {
        {"wave 1 ignores the base", GameData::GetHP(1, BigNumber(999.0)), 10.0},
        {"wave 2", GameData::GetHP(2, ten), 17.161},
        {"wave 4", GameData::GetHP(4, ten), 29.44999},
        {"boss 5: 1.31^5 x 2", GameData::GetHP(5, ten), 77.15895},
        {"wave 6 falls back to exponent 5", GameData::GetHP(6, ten), 38.57948},
        {"boss 10: 1.31^10 x 2", GameData::GetHP(10, ten), 297.67557},
        {"wave 11: exponent 9", GameData::GetHP(11, ten), 113.61662},
        {"boss 20: x 2.1", GameData::GetHP(20, ten), 4652.05466},
        {"boss 55: factor 1", GameData::GetHP(55, BigNumber(1.0)), 2817865.2264},
        {"wave 56: exponent 45", GameData::GetHP(56, BigNumber(1.0)), 189324.7757},
    };
    for (const FormulaCase& c : cases) {
        ExpectClose(c);
    }
}

TEST(BalanceFormulasTest, GoldPricesAndDamageAtChosenLevels) {
    // Gold is 2 x 1.2^wave, times 20 on a boss wave: wave 5 gives 4.97664, or 99.5328 with the
    // bonus. Gun prices grow by 1.25 a level, as in 12 x 1.25^3 = 23.4375, with a floor of 1. Rank
    // bonuses are percentages put on top of the level curve: 10 x 1.12^10 x 1.25 is about 38.823.
    const FormulaCase cases[] = {
        {"gold wave 1", GameData::GetEnemyGoldEarn(1), 2.4},
        {"gold boss 5 pays x20", GameData::GetEnemyGoldEarn(5), 99.5328},
        {"gold wave 6", GameData::GetEnemyGoldEarn(6), 5.971968},
        {"base gold wave 5 without the boss bonus", GameData::GetBaseEnemyGoldEarn(5), 4.97664},
        {"package at spawn level 1", GameData::GetSpawnGunCost(1), 4.5},
        {"package at spawn level 0", GameData::GetSpawnGunCost(0), 4.0},
        {"package at spawn level 10", GameData::GetSpawnGunCost(10), 20.626451},
        {"big gun level 1", GameData::GetUpgradeBigGunPrice(1), 26.0},
        {"big gun level 5", GameData::GetUpgradeBigGunPrice(5), 74.2586},
        {"gun level 1 of base 100", GameData::GetUpgradeGunPrice(1, BigNumber(100.0)), 125.0},
        {"gun level 3 of base 12", GameData::GetUpgradeGunPrice(3, BigNumber(12.0)), 23.4375},
        {"a price never falls below 1", GameData::GetUpgradeGunPrice(0, BigNumber(0.0)), 1.0},
        {"damage level 1", GameData::GetDamage(1, BigNumber(10.0), BigNumber(0.0)), 11.19999981},
        {"damage level 10 with rank 2", GameData::GetDamage(10, BigNumber(10.0), BigNumber(25.0)), 38.8231043},
        {"big gun damage level 2 rank 2", GameData::GetBigGunDamage(2, BigNumber(4.0), BigNumber(25.0)), 6.6124997},
        {"rank 1 bonus", GameData::GetRankBonusDamage(1), 0.0},
        {"rank 2 bonus", GameData::GetRankBonusDamage(2), 25.0},
        {"rank 5 bonus", GameData::GetRankBonusDamage(5), 100.0},
        {"level-up bonus at wave 4", GameData::GetLevelBonusGold(4), 207.36},
        {"offline hour at boss wave 10 pays normal kills", GameData::GetOfflineIncome(10, 3600.0), 12.3834728448 / 120 * 3600},
        {"offline hour at wave 11", GameData::GetOfflineIncome(11, 3600.0), 12.3834728448 * 1.2 / 120 * 3600},
    };
    // The offline rows pay one ordinary kill per 120 s, so an hour at wave 10 is 30 x
    // 12.3834728448, without the boss factor.
    for (const FormulaCase& c : cases) {
        ExpectClose(c);
    }
}

TEST(BalanceFormulasTest, OfflineIncomeCountsAtMostEightHoursAndNothingForTimeGoingBack) {
    EXPECT_EQ(GameData::GetOfflineIncome(12, 40000.0), GameData::GetOfflineIncome(12, 28800.0));
    // 28000 s must pay less than 28800 s, which shows that income still grows shortly before the
    // eight-hour cap.
    EXPECT_LT(GameData::GetOfflineIncome(12, 28000.0), GameData::GetOfflineIncome(12, 28800.0));
    EXPECT_EQ(GameData::GetOfflineIncome(12, -500.0).ToDouble(), 0.0);
}

// A damaged save can carry a level below 0: the curves read it as level 0 instead of failing.
TEST(BalanceFormulasTest, LevelsBelowZeroReadAsZero) {
    // At level 0 each power is 1, so the starting values come out: 7, 12, 4, 10 and 2. Wave 0 does
    // use the base it is given, unlike wave 1.
    EXPECT_EQ(GameData::GetHP(-3, BigNumber(7.0)).ToDouble(), 7.0);
    EXPECT_EQ(GameData::GetUpgradeGunPrice(-2, BigNumber(12.0)).ToDouble(), 12.0);
    EXPECT_EQ(GameData::GetSpawnGunCost(-1).ToDouble(), 4.0);
    EXPECT_EQ(GameData::GetDamage(-5, BigNumber(10.0), BigNumber(0.0)).ToDouble(), 10.0);
    EXPECT_EQ(GameData::GetEnemyGoldEarn(-4).ToDouble(), 2.0);
}

TEST(BalanceFormulasTest, SmallLookupTables) {
    // Enemy ids run in a cycle of six that starts at 4: (wave + 2) % 6 + 1 gives 4 for wave 1, 1
    // for wave 4 and 3 for waves 0, 6 and 12.
    const std::map<int, int> enemyByWave = {{1, 4}, {2, 5}, {3, 6}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {12, 3}, {0, 3}};
    for (const auto& [wave, id] : enemyByWave) {
        EXPECT_EQ(GameData::GetEnemyIDByWave(wave), id) << "wave " << wave;
    }
    const std::map<int, int> cardsByRank = {{1, 10}, {2, 10}, {3, 25}, {4, 50}, {5, 100}, {6, 10}};
    for (const auto& [rank, cards] : cardsByRank) {
        EXPECT_EQ(GameData::GetCardToUpgradeRank(rank), cards) << "rank " << rank;
    }
    EXPECT_EQ(GameData::GetBoxPrice(BoxType::COMMON), 100);
    EXPECT_EQ(GameData::GetBoxPrice(BoxType::RARE), 200);
    EXPECT_EQ(GameData::GetBoxPrice(BoxType::EPIC), 500);
}

// The random bonuses: a base curve a few waves ahead (skipping a boss wave) times a drawn factor.
TEST(BalanceFormulasTest, RandomBonusesStayInsideTheirRanges) {
    Random::ResetForTests();
    const double baseWave4 = 2 * 1.2 * 1.2 * 1.2 * 1.2;  // wave 1 + 3
    const double baseWave6 = 2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2;  // wave 2 + 3 is a boss wave: one more
    const double baseWave16 = baseWave6 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2;  // 5 + 10 -> 16
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(GameData::GetBonusGold(0, 1).ToDouble(), 0.0);
        // Dividing by the base curve leaves just the drawn factor, here 30 to 57; the 1e-6 is room
        // for rounding in that division.
        const double bonus = GameData::GetBonusGold(5, 1).ToDouble() / baseWave4;
        EXPECT_GE(bonus, 3 * 10 - 1e-6);
        EXPECT_LE(bonus, 3 * 19 + 1e-6);
        const double box = GameData::GetBaseBoxGold(2).ToDouble() / baseWave6;
        EXPECT_GE(box, 10 - 1e-6);
        EXPECT_LE(box, 29 + 1e-6);
        const double losing = GameData::GetLosingBonusGold(5).ToDouble() / baseWave16;
        EXPECT_GE(losing, 75 - 1e-6);
        EXPECT_LE(losing, 149 + 1e-6);
    }
}

TEST(BalanceFormulasTest, RandomGunCardFavoursLowIdsAndLeavesOutNonPositiveWeights) {
    Random::ResetForTests();
    std::map<int, int> drawn;
    // A gun's weight is the number owned - id + 2, so three guns get 4, 3 and 2. In 9000 draws the
    // standard deviation of each count is below 50, which leaves a margin of 300 well clear of
    // chance.
    for (int i = 0; i < 9000; ++i) {
        ++drawn[GameData::GetRandomGunCard({1, 2, 3})];
    }
    // Weights 4, 3, 2 out of 9.
    EXPECT_NEAR(drawn[1], 4000, 300);
    EXPECT_NEAR(drawn[2], 3000, 300);
    EXPECT_NEAR(drawn[3], 2000, 300);
    // Two guns owned, one of them gun 5: its weight 2 - 5 + 2 is negative, so gun 1 always comes.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(GameData::GetRandomGunCard({1, 5}), 1);
    }
    EXPECT_EQ(GameData::GetRandomGunCard({}), 0);
}

TEST(BalanceFormulasTest, WeaponValuesByLevel) {
    PartInfo p;
    p.attackSpeed = 0.6f;
    p.increaseAttackSpeed = 0.1f;
    p.attackRange = 4.5f;
    p.increaseAttackRange = 1.0f;
    p.bulletAmount = 2;
    p.bulletIncreaseAmount = 0.4f;
    p.slowRate = 20.0f;
    p.increaseSlowRate = 1.5f;
    p.damageOverTime = 1.0f;
    p.increaseDamageOverTime = 0.5f;
    p.bulletAoeDamage = 50.0f;
    p.bulletIncreaseAoeDamage = 2.0f;
    // Reload and range use the level itself; the rest grow from level 1.
    EXPECT_FLOAT_EQ(p.GetAttackSpeedByLevel(2, false, 0.3f), 0.4f);
    // 0.6 - 10 x 0.1 falls below zero, so a floor takes over: 0.01, or the third argument when the
    // flag is set.
    EXPECT_FLOAT_EQ(p.GetAttackSpeedByLevel(10, false, 0.3f), 0.01f);
    EXPECT_FLOAT_EQ(p.GetAttackSpeedByLevel(10, true, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(p.GetAttackRangeByLevel(1), 3.5f);
    // 4.5 - 5 x 1 would be -0.5; the range stops at 2.
    EXPECT_FLOAT_EQ(p.GetAttackRangeByLevel(5), 2.0f);
    EXPECT_EQ(p.GetBulletAmountByLevel(1), 2);
    EXPECT_EQ(p.GetBulletAmountByLevel(3), 2);  // 2 + trunc(0.8)
    EXPECT_EQ(p.GetBulletAmountByLevel(4), 3);  // 2 + trunc(1.2)
    // The 0.4 gained per level is cut to a whole number by itself, so it shows as 0.
    EXPECT_EQ(p.GetIncreaseBulletAmount(), 0);
    EXPECT_FLOAT_EQ(p.GetSlowRateByLevel(1), 20.0f);
    EXPECT_FLOAT_EQ(p.GetSlowRateByLevel(3), 23.0f);
    EXPECT_FLOAT_EQ(p.GetDamageOverTimeByLevel(5), 3.0f);
    EXPECT_FLOAT_EQ(p.GetAoeDamagePercentage(11), 70.0f);
}

TEST(BalanceFormulasTest, ItemPackageAmountAppliesMultiplierAndRatio) {
    ItemPackage gold(Item::GOLD, BigNumber(40.0));
    gold.kAmount = 3;
    gold.SetModifiedRatio(0.5f);
    EXPECT_DOUBLE_EQ(gold.GetAmount().ToDouble(), 60.0);
    ItemPackage card;
    card.initPartPackage(Item::GUN_CARD, 4);
    EXPECT_EQ(card.id2, 4);
    EXPECT_DOUBLE_EQ(card.GetAmount().ToDouble(), 1.0);
    BoxRewardPackage dice;
    dice.Setup(3, Item::GEM, 5, 9, 20);
    EXPECT_TRUE(dice.itemPack.isRandomAmount);
    EXPECT_EQ(dice.itemPack.amount1, 5);
    EXPECT_EQ(dice.itemPack.amount2, 9);
    // For a random amount, this field holds the width of the range, 9 - 5 = 4, and not one of its
    // ends.
    EXPECT_DOUBLE_EQ(dice.itemPack.amount.ToDouble(), 4.0);
}

}  // namespace
}  // namespace korvanta
