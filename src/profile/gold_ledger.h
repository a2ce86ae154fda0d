#pragma once

#include <vector>

#include "foundation/big_number.h"

namespace korvanta {

// Where the gold of a run came from: everything paid to the player, what kills paid and
// what each opened box paid (in waves of kill gold at the wave it was opened). The pacing
// tools read it; the game itself never does. Forgotten on every process reset.
class GoldLedger {
public:
    // Gold of a normal wave's kills at wave: ten enemies of 2 x 1.2^wave.
    static BigNumber WaveKillGold(int wave);

    static void Earned(const BigNumber& gold);
    static void KillPaid(const BigNumber& gold);
    static void BoxOpened(const BigNumber& gold, int wave);

    static const BigNumber& TotalEarned();
    static const BigNumber& KillEarned();
    // The boxes opened since the last call, each in waves of kill gold (0 for a box with no gold).
    static std::vector<double> TakeBoxes();

    static void ResetForTests();
};

}  // namespace korvanta
