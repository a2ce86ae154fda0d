#pragma once

#include "foundation/big_number.h"

namespace korvanta {

class PlayerProfile;

// The economy of a kill: what a killed enemy pays and the paying. This is the one place
// where a gold boost on kills applies; the floating gold shows the same amount.
class KillReward {
public:
    // The gold a kill of an enemy of that level pays the profile (boosted while its
    // double-gold boost runs; the table's gold without a profile).
    static BigNumber GoldFor(const PlayerProfile* profile, int level);
    // Adds the gold of a kill of an enemy of that level to the profile; returns it.
    static BigNumber Pay(PlayerProfile& profile, int level);
};

}  // namespace korvanta
