#pragma once

#include <array>
#include <vector>

#include "foundation/big_number.h"
#include "profile/gun_data.h"

namespace korvanta {

// What a player looks at before spending: the gold, each owned gun kind's next level and
// rank, the big gun's, the boxes waiting to be opened and the free boosts not yet taken.
struct UpgradeSituation {
    struct Gun {
        int id = 0;
        BigNumber levelUpPrice;
        bool canLevelUp = false;  // below both its own cap and the big gun's
        bool canRankUp = false;
        bool canPrestige = false;   // at its prestige's level cap, below the big gun's
        BigNumber prestigeBuyBack;  // the gold that levels it back up after a prestige
        bool heldByBigGun = false;  // at the big gun's level cap
        // Damage per second of the kind's pieces on the gun points plus one more piece at
        // the kind's level (the next package may be one): what its level-ups and its
        // prestige multiply.
        double firepower = 0;
        double prestigeBonus = 0;  // its damage bonus in percent (ranks and prestiges)
    };
    enum class Boost { DOUBLE_SPEED, DOUBLE_GOLD, AUTO_TAP };
    struct BoostState {
        bool offered = false;  // its HUD button can be pressed
        bool running = false;
    };

    BigNumber gold;
    std::vector<Gun> guns;  // in the order the player owns them
    bool bigGunReachable = false;  // its upgrade area is shown
    BigNumber bigGunPrice;
    bool bigGunCanRankUp = false;
    double bigGunFirepower = 0;  // damage per second of the big gun's taps
    std::array<int, 3> boxes{};  // owned, by BoxType
    bool freeDoubleSpeed = false;
    bool freeDoubleGold = false;
    std::array<BoostState, 3> boosts{};  // by Boost
    bool videoDue = false;  // the player would watch a video now

    // The situation of the running game; an empty one without a profile.
    static UpgradeSituation FromGame(bool videoDue = false);
    // The gold that brings a gun kind from level 1 back to level after its next prestige.
    static BigNumber BuyBackPrice(const GunData& gun);
};

}  // namespace korvanta
