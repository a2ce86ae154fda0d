// The balance formulas of GameData: every growth curve of the game. Each BigNumber step is
// done in the order written, so results match to the last bit; constants marked as floats
// are single-precision values widened to double.

#include <algorithm>
#include <vector>

#include "config/game_data.h"
#include "foundation/chance_table.h"
#include "foundation/utilss.h"
#include "platform/random.h"
#include "foundation/wave_rules.h"

namespace korvanta {

namespace {

// Levels come from the saved profile; one below 0 is read as 0, so that no curve is asked
// for a negative power (which BigNumber refuses).
int Exponent(int level) { return std::max(level, 0); }

BigNumber FromFloat(float value) { return BigNumber(static_cast<double>(value)); }
BigNumber FromInt(long long value) { return BigNumber(static_cast<double>(value)); }

// A price never falls below one unit.
BigNumber AtLeastOne(const BigNumber& value) { return value < FromInt(1) ? FromInt(1) : value; }

// The extra hit points of a boss wave.
float BossHpFactor(int level) {
    switch (level) {
        case 5:
        case 10:
        case 15:
            return 2.0f;
        case 20:
            return 2.1f;
        case 25:
            return 2.2f;
        case 30:
            return 2.3f;
        case 35:
            return 2.0f;
        case 40:
            return 1.8f;
        case 45:
            return 1.5f;
        case 50:
            return 1.25f;
        default:
            return 1.0f;
    }
}

// (numerator / 100)^level as the BigNumber powers of both, times scale.
BigNumber ScaledGrowth(long long scale, long long numerator, int level) {
    return FromInt(scale) * FromInt(numerator).pow(Exponent(level)) / FromInt(100).pow(Exponent(level));
}

BigNumber WeaponDamage(float growth, int level, const BigNumber& baseDamage, const BigNumber& bonusPer) {
    const BigNumber b = bonusPer / FromFloat(100.0f);
    const BigNumber a = FromFloat(growth).pow(Exponent(level)) * baseDamage;
    return a + a * b;
}

// The wave a bonus is priced at: a few waves ahead, skipping a boss wave.
int BonusLevel(int wave, int ahead) {
    const int level = wave + ahead;
    return WaveRules::IsBossWave(level) ? level + 1 : level;
}

}  // namespace

BigNumber GameData::GetHP(int level, const BigNumber& baseHP) {
    if (level == 1) {
        return FromInt(10);
    }
    float m = 1.0f;
    const BigNumber g = FromFloat(1.31f);
    const int a = Utilss::GetNextMilestone(level);
    int exponent = 0;
    if (level == a) {
        m *= BossHpFactor(level);
        exponent = level;
    } else {
        exponent = level - (a - 1) / 5;
    }
    return g.pow(Exponent(exponent)) * baseHP * FromFloat(m);
}

BigNumber GameData::GetDamage(int level, const BigNumber& baseDamage, const BigNumber& bonusPer) {
    return WeaponDamage(1.12f, level, baseDamage, bonusPer);
}

BigNumber GameData::GetBigGunDamage(int level, const BigNumber& baseDamage, const BigNumber& bonusPer) {
    return WeaponDamage(1.15f, level, baseDamage, bonusPer);
}

BigNumber GameData::GetRankBonusDamage(int rank) { return FromInt(25LL * rank - 25); }

BigNumber GameData::GetUpgradeGunPrice(int level, const BigNumber& basePrice) {
    return AtLeastOne(basePrice * FromInt(125).pow(Exponent(level)) / FromInt(100).pow(Exponent(level)));
}

BigNumber GameData::GetUpgradeBigGunPrice(int level) {
    return AtLeastOne(ScaledGrowth(2000, 130, level) * FromInt(1) / FromInt(100));
}

BigNumber GameData::GetSpawnGunCost(int level) {
    return AtLeastOne(ScaledGrowth(1000, 125, level) / FromInt(500) + FromInt(2));
}

BigNumber GameData::GetEnemyGoldEarn(int level) {
    const long long m = level == Utilss::GetNextMilestone(level) ? 20 : 1;
    return AtLeastOne(ScaledGrowth(1000, 120, level) * FromInt(m) / FromInt(500));
}

BigNumber GameData::GetBaseEnemyGoldEarn(int level) {
    return AtLeastOne(ScaledGrowth(1000, 120, level) * FromInt(1) / FromInt(500));
}

BigNumber GameData::GetOfflineIncome(int level, double totalSecond) {
    // Hours away pay a normal kill's gold whatever the saved wave is: a boss wave's kill
    // gold is a boss's, twenty kills' worth.
    const double counted = std::clamp(totalSecond, 0.0, 28800.0);
    return GetBaseEnemyGoldEarn(level) / FromInt(120) * BigNumber(counted);
}

BigNumber GameData::GetLevelBonusGold(int wave) { return GetBaseEnemyGoldEarn(wave) * FromInt(50); }

BigNumber GameData::GetBonusGold(int ignoreTime, int wave) {
    const int r = Random::Shared().Range(10, 20);
    return GetBaseEnemyGoldEarn(BonusLevel(wave, 3)) * FromInt(static_cast<long long>(std::min(ignoreTime, 3)) * r);
}

BigNumber GameData::GetBaseBoxGold(int wave) {
    const int r = Random::Shared().Range(10, 30);
    return GetBaseEnemyGoldEarn(BonusLevel(wave, 3)) * FromInt(r);
}

BigNumber GameData::GetLosingBonusGold(int wave) {
    const int r = Random::Shared().Range(75, 150);
    return GetBaseEnemyGoldEarn(BonusLevel(wave, 10)) * FromInt(r);
}

int GameData::GetCardToUpgradeRank(int rank) {
    switch (rank) {
        case 3:
            return 25;
        case 4:
            return 50;
        case 5:
            return 100;
        default:
            return 10;
    }
}

int GameData::GetBoxPrice(BoxType boxType) {
    switch (boxType) {
        case BoxType::EPIC:
            return 500;
        case BoxType::RARE:
            return 200;
        default:
            return 100;
    }
}

int GameData::GetEnemyIDByWave(int wave) {
    const int r = (wave + 609) % 6;
    return r == 0 ? 6 : r;
}

int GameData::GetRandomGunCard(const std::vector<int>& ownedGunIDs) {
    const int n = static_cast<int>(ownedGunIDs.size());
    ChanceTable<int> table;
    for (const int id : ownedGunIDs) {
        table.AddItem(id, n - id + 2);
    }
    return table.GetRandomItem();
}

}  // namespace korvanta
