/*
 * Compares gun kinds 2 to 6, each with the one before it, by damage per gold at the wave where the
 * newer one unlocks. All derives one marginal price from that wave's kill gold, and AtMargin
 * levels both guns against it. Lines turns the resulting ratios into report text.
 */
#include "config/kind_unlock.h"

#include <cmath>
#include <cstdio>

#include "config/balance_table.h"

namespace korvanta {

namespace {

constexpr int kFirstCap = 25;
constexpr int kNormalWaveEnemies = 10;
constexpr int kPoisonHits = 2;  // the hit and its four quarter ticks

struct Margin {
    int level = 1;
    double damagePerGold = 0;
};

// Buys levels while the next one costs no more than marginalPrice. With a base price of 100,
// levels cost 125, 156.25 and 195.3, so a margin of 160 stops at level 2 with 281.25 spent. Level
// 1 counts as paid even when it costs more than the margin.
Margin AtMargin(const GameData& data, int gun, const BigNumber& marginalPrice) {
    const BigNumber base(static_cast<double>(data.GetGunPrice(gun)));
    Margin margin;
    BigNumber spent = GameData::GetUpgradeGunPrice(1, base);
    while (margin.level < kFirstCap && !(marginalPrice < GameData::GetUpgradeGunPrice(margin.level + 1, base))) {
        ++margin.level;
        spent = spent + GameData::GetUpgradeGunPrice(margin.level, base);
    }
    const std::optional<BigNumber> dps = BalanceTable::GunDps(data, gun, margin.level);
    const PartInfo* weapon = data.GetWeaponConfig(gun);
    const double poison = weapon != nullptr && weapon->damageOverTime > 0 ? kPoisonHits : 1;
    margin.damagePerGold = dps ? (*dps / spent).ToDouble() * poison : 0;
    return margin;
}

}  // namespace

std::vector<KindUnlock> KindUnlock::All(const GameData& data) {
    std::vector<KindUnlock> kinds;
    for (int gun = 2; gun <= 6; ++gun) {
        if (data.GetGunConfig(gun) == nullptr || data.GetGunConfig(gun - 1) == nullptr) continue;
        KindUnlock kind;
        kind.gun = gun;
        kind.wave = data.GetUnlockGunLevel(gun);
        const BigNumber margin = GameData::GetBaseEnemyGoldEarn(kind.wave) * BigNumber(kNormalWaveEnemies);
        const Margin now = AtMargin(data, gun, margin);
        const Margin before = AtMargin(data, gun - 1, margin);
        kind.level = now.level;
        kind.previousLevel = before.level;
        // A previous kind without measurable damage gives ratio 0, which Lines reports as out of
        // band.
        kind.ratio = before.damagePerGold > 0 ? now.damagePerGold / before.damagePerGold : 0;
        kinds.push_back(kind);
    }
    return kinds;
}

std::vector<std::string> KindUnlock::Lines(const GameData& data) {
    std::vector<std::string> lines;
    for (const KindUnlock& kind : All(data)) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "kind %d at its unlock (wave %d, level %d against kind %d at level %d): damage per gold %.2fx | "
                      "0.5-3x | %s",
                      kind.gun, kind.wave, kind.level, kind.gun - 1, kind.previousLevel, kind.ratio,
                      kind.ratio >= 0.5 && kind.ratio <= 3 ? "in band" : "OUT of band");
        lines.push_back(line);
    }
    return lines;
}

}  // namespace korvanta
