#pragma once

#include "game/upgrade_situation.h"

namespace korvanta {

// One thing to make the player stronger, and the gun id or box type it is about.
struct UpgradeStep {
    enum class Kind {
        NONE,
        FREE_DOUBLE_SPEED,
        FREE_DOUBLE_GOLD,
        OPEN_BOX,
        RANK_UP_GUN,
        RANK_UP_BIG_GUN,
        LEVEL_UP_GUN,
        LEVEL_UP_BIG_GUN,
        // After a video.
        WATCH_DOUBLE_SPEED,
        WATCH_DOUBLE_GOLD,
        WATCH_AUTO_TAP,
        PRESTIGE_GUN,
    };
    Kind kind = Kind::NONE;
    int id = 0;

    friend bool operator==(const UpgradeStep&, const UpgradeStep&) = default;
};

// How a decent player grows stronger between moves on the board: first what costs nothing
// (the free boosts, the boxes waiting to be opened, the ranks the cards already pay for),
// then gold on the cheapest level-up there is, a gun kind's or the big gun's. Prices grow by
// a quarter or more a level, so buying the cheapest keeps every gun kind close to the others
// and raises the big gun whenever it holds the guns at their level cap. A player who watches
// videos, when one is due, first prestiges a gun kind at its cap once the gold in hand buys
// its levels back (so the prestige only adds damage and room), then renews a boost that ran out.
class UpgradePlan {
public:
    static UpgradeStep Next(const UpgradeSituation& situation);

private:
    struct PricedStep {
        UpgradeStep step;
        BigNumber price;
    };

    static UpgradeStep FreeStep(const UpgradeSituation& situation);
    static UpgradeStep VideoStep(const UpgradeSituation& situation);
    // NONE when nothing can level up.
    static PricedStep CheapestLevelUp(const UpgradeSituation& situation);
};

}  // namespace korvanta
