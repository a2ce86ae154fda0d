#pragma once

#include "foundation/big_number.h"

namespace korvanta {

struct EnemyKilled;
class PlayerProfile;

// The economy of a kill: what a killed enemy pays and the paying. This is the one place
// where a gold boost on kills applies; the floating gold shows the same amount.
class KillReward {
public:
    // The gold a kill of an enemy of that level pays the profile (boosted while its
    // double-gold boost runs; the table's gold without a profile).
    static BigNumber GoldFor(const PlayerProfile* profile, int level);
    // Adds the kill's gold to the profile.
    static void Pay(PlayerProfile& profile, const EnemyKilled& kill);
};

}  // namespace korvanta
