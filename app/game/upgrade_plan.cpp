/*
 * Chooses the next upgrade from a snapshot of the game, without touching the game itself. Next
 * asks four helpers in turn, for free steps, prestige, level-ups and boosts, and the first answer
 * that is not NONE wins, so a later group is weighed only when the earlier ones have nothing.
 * Prestige and level-up candidates compete by the damage they add, while free steps and boosts go
 * by a fixed order.
 */
#include "game/upgrade_plan.h"

#include <utility>

#include "foundation/box_type.h"

namespace korvanta {

namespace {

// Damage a level adds: 12 % a gun kind's level, 15 % the big gun's.
constexpr double kGunLevelGain = 0.12;
constexpr double kBigGunLevelGain = 0.15;
// A prestige adds 25 points to the kind's damage bonus.
constexpr double kPrestigeBonus = 25.0;

// A price of zero cannot be divided by, so the gain itself is the value then.
double PerGold(double gain, const BigNumber& price) {
    const double gold = price.ToDouble();
    return gold > 0.0 ? gain / gold : gain;
}

}  // namespace

UpgradeStep UpgradePlan::Next(const UpgradeSituation& situation) {
    if (const UpgradeStep free = FreeStep(situation); free.kind != UpgradeStep::Kind::NONE) return free;
    if (const UpgradeStep prestige = PrestigeStep(situation); prestige.kind != UpgradeStep::Kind::NONE) return prestige;
    if (const UpgradeStep best = BestLevelUp(situation); best.kind != UpgradeStep::Kind::NONE) return best;
    return BoostStep(situation);
}

UpgradeStep UpgradePlan::FreeStep(const UpgradeSituation& situation) {
    using Kind = UpgradeStep::Kind;
    if (situation.freeDoubleSpeed) return {Kind::FREE_DOUBLE_SPEED, 0};
    if (situation.freeDoubleGold) return {Kind::FREE_DOUBLE_GOLD, 0};
    for (const BoxType type : {BoxType::EPIC, BoxType::RARE, BoxType::COMMON}) {
        if (situation.boxes[static_cast<std::size_t>(type)] > 0) return {Kind::OPEN_BOX, static_cast<int>(type)};
    }
    for (const UpgradeSituation::Gun& gun : situation.guns) {
        if (gun.canRankUp) return {Kind::RANK_UP_GUN, gun.id};
    }
    if (situation.bigGunReachable && situation.bigGunCanRankUp) return {Kind::RANK_UP_BIG_GUN, 0};
    return {};
}

UpgradeStep UpgradePlan::PrestigeStep(const UpgradeSituation& situation) {
    if (!situation.videoDue) return {};
    UpgradeStep best;
    double bestGain = 0.0;
    for (const UpgradeSituation::Gun& gun : situation.guns) {
        if (!gun.canPrestige || situation.gold < gun.prestigeBuyBack) continue;
        // Bonus points add up, so the gain shrinks as they grow: firepower 1500 at a bonus of 50
        // is 1000 before bonuses, and 1500 * 25 / 150 = 250 more.
        const double gain = gun.firepower * kPrestigeBonus / (100.0 + gun.prestigeBonus);
        // The NONE test lets the first candidate in even when its gain is zero.
        if (best.kind == UpgradeStep::Kind::NONE || gain > bestGain) {
            best = {UpgradeStep::Kind::PRESTIGE_GUN, gun.id};
            bestGain = gain;
        }
    }
    return best;
}

UpgradeStep UpgradePlan::BoostStep(const UpgradeSituation& situation) {
    using Kind = UpgradeStep::Kind;
    if (!situation.videoDue) return {};
    using Boost = UpgradeSituation::Boost;
    constexpr std::pair<Boost, Kind> kBoosts[] = {{Boost::DOUBLE_SPEED, Kind::WATCH_DOUBLE_SPEED},
                                                  {Boost::DOUBLE_GOLD, Kind::WATCH_DOUBLE_GOLD},
                                                  {Boost::AUTO_TAP, Kind::WATCH_AUTO_TAP}};
    for (const auto& [boost, kind] : kBoosts) {
        const UpgradeSituation::BoostState& state = situation.boosts[static_cast<std::size_t>(boost)];
        if (state.offered && !state.running) return {kind, 0};
    }
    return {};
}

UpgradeStep UpgradePlan::BestLevelUp(const UpgradeSituation& situation) {
    UpgradeStep best;
    double bestValue = 0.0;
    // Firepower 100 gains 12; for 100 gold that is 0.12 a gold and beats a gain of 30 for 500
    // gold, 0.06. A step the gold cannot pay is dropped, so the plan does not save up for it.
    const auto offer = [&](UpgradeStep step, double gain, const BigNumber& price) {
        if (situation.gold < price) return;
        const double value = PerGold(gain, price);
        if (best.kind == UpgradeStep::Kind::NONE || value > bestValue) {
            best = step;
            bestValue = value;
        }
    };
    // The big gun's level also lifts the cap that holds the kinds at it.
    double held = 0.0;
    for (const UpgradeSituation::Gun& gun : situation.guns) {
        if (gun.canLevelUp) offer({UpgradeStep::Kind::LEVEL_UP_GUN, gun.id}, kGunLevelGain * gun.firepower, gun.levelUpPrice);
        if (gun.heldByBigGun) held += kGunLevelGain * gun.firepower;
    }
    // Comes after the loop because held must be complete: big gun firepower 200 and held kinds of
    // 500 together give 30 + 60 = 90.
    if (situation.bigGunReachable) {
        offer({UpgradeStep::Kind::LEVEL_UP_BIG_GUN, 0}, kBigGunLevelGain * situation.bigGunFirepower + held, situation.bigGunPrice);
    }
    return best;
}

}  // namespace korvanta
