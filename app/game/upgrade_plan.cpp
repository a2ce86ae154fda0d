/*
 * Chooses the next upgrade from a snapshot of the game and changes nothing itself. Next asks three
 * sources in turn: free steps, steps paid with a video, and the cheapest level-up. The first
 * answer other than NONE wins, so gold is considered only when the other two have nothing to
 * offer.
 */
#include "game/upgrade_plan.h"

#include <utility>

#include "foundation/box_type.h"

namespace korvanta {

UpgradeStep UpgradePlan::Next(const UpgradeSituation& situation) {
    if (const UpgradeStep free = FreeStep(situation); free.kind != UpgradeStep::Kind::NONE) return free;
    if (const UpgradeStep video = VideoStep(situation); video.kind != UpgradeStep::Kind::NONE) return video;
    const PricedStep cheapest = CheapestLevelUp(situation);
    // Gold equal to the price is enough. When the cheapest level-up is too dear, so are all the
    // others, and the answer is NONE.
    if (cheapest.step.kind == UpgradeStep::Kind::NONE || situation.gold < cheapest.price) return {};
    return cheapest.step;
}

UpgradeStep UpgradePlan::FreeStep(const UpgradeSituation& situation) {
    using Kind = UpgradeStep::Kind;
    if (situation.freeDoubleSpeed) return {Kind::FREE_DOUBLE_SPEED, 0};
    if (situation.freeDoubleGold) return {Kind::FREE_DOUBLE_GOLD, 0};
    // Rarest box first; one box is opened per step, and the next call sees the new counts.
    for (const BoxType type : {BoxType::EPIC, BoxType::RARE, BoxType::COMMON}) {
        if (situation.boxes[static_cast<std::size_t>(type)] > 0) return {Kind::OPEN_BOX, static_cast<int>(type)};
    }
    for (const UpgradeSituation::Gun& gun : situation.guns) {
        if (gun.canRankUp) return {Kind::RANK_UP_GUN, gun.id};
    }
    if (situation.bigGunReachable && situation.bigGunCanRankUp) return {Kind::RANK_UP_BIG_GUN, 0};
    return {};
}

UpgradeStep UpgradePlan::VideoStep(const UpgradeSituation& situation) {
    using Kind = UpgradeStep::Kind;
    if (!situation.videoDue) return {};
    for (const UpgradeSituation::Gun& gun : situation.guns) {
        // Written with < alone, so gold that exactly matches the buy-back price qualifies.
        if (gun.canPrestige && !(situation.gold < gun.prestigeBuyBack)) return {Kind::PRESTIGE_GUN, gun.id};
    }
    using Boost = UpgradeSituation::Boost;
    constexpr std::pair<Boost, Kind> kBoosts[] = {{Boost::DOUBLE_SPEED, Kind::WATCH_DOUBLE_SPEED},
                                                  {Boost::DOUBLE_GOLD, Kind::WATCH_DOUBLE_GOLD},
                                                  {Boost::AUTO_TAP, Kind::WATCH_AUTO_TAP}};
    for (const auto& [boost, kind] : kBoosts) {
        const UpgradeSituation::BoostState& state = situation.boosts[static_cast<std::size_t>(boost)];
        // A boost still running is passed over, so its video is not spent before the boost runs
        // out.
        if (state.offered && !state.running) return {kind, 0};
    }
    return {};
}

UpgradePlan::PricedStep UpgradePlan::CheapestLevelUp(const UpgradeSituation& situation) {
    PricedStep best;
    const auto offer = [&best](UpgradeStep step, const BigNumber& price) {
        // Strictly cheaper replaces the best, so on equal prices the earlier offer stays, and a
        // gun wins over the big gun, which is offered last.
        if (best.step.kind == UpgradeStep::Kind::NONE || price < best.price) best = {step, price};
    };
    for (const UpgradeSituation::Gun& gun : situation.guns) {
        if (gun.canLevelUp) offer({UpgradeStep::Kind::LEVEL_UP_GUN, gun.id}, gun.levelUpPrice);
    }
    if (situation.bigGunReachable) offer({UpgradeStep::Kind::LEVEL_UP_BIG_GUN, 0}, situation.bigGunPrice);
    return best;
}

}  // namespace korvanta
