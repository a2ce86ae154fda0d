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
// (the free boosts, the boxes waiting to be opened, the ranks the cards already pay for);
// then, when a video is due, the prestige of the kind at its cap that adds the most damage,
// once the gold in hand buys its levels back (so the prestige only adds damage and room);
// then the level-up the gold in hand affords that adds the most damage per gold, weighing
// every kind by what it fires on the board (and the big gun by its taps and by the kinds its
// level cap holds back); and only with nothing to buy, a video for a boost that ran out.
class UpgradePlan {
public:
    static UpgradeStep Next(const UpgradeSituation& situation);

private:
    static UpgradeStep FreeStep(const UpgradeSituation& situation);
    static UpgradeStep PrestigeStep(const UpgradeSituation& situation);
    static UpgradeStep BoostStep(const UpgradeSituation& situation);
    // NONE when the gold affords no level-up.
    static UpgradeStep BestLevelUp(const UpgradeSituation& situation);
};

}  // namespace korvanta
