#pragma once

#include <array>
#include <vector>

#include "foundation/big_number.h"

namespace korvanta {

// What a player looks at before spending: the gold, each owned gun kind's next level and
// rank, the big gun's, the boxes waiting to be opened and the free boosts not yet taken.
struct UpgradeSituation {
    struct Gun {
        int id = 0;
        BigNumber levelUpPrice;
        bool canLevelUp = false;  // below both its own cap and the big gun's
        bool canRankUp = false;
    };

    BigNumber gold;
    std::vector<Gun> guns;  // in the order the player owns them
    bool bigGunReachable = false;  // its upgrade area is shown
    BigNumber bigGunPrice;
    bool bigGunCanRankUp = false;
    std::array<int, 3> boxes{};  // owned, by BoxType
    bool freeDoubleSpeed = false;
    bool freeDoubleGold = false;

    // The situation of the running game; an empty one without a profile.
    static UpgradeSituation FromGame();
};

}  // namespace korvanta
