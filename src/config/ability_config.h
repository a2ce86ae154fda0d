#pragma once

#include <vector>

#include "config/ability_type.h"
#include "foundation/big_number.h"

namespace korvanta {

// One statistic row of a gun: its kind and a value for each gun rank 1-4.
class AbilityConfig {
public:
    AbilityType abilityType = AbilityType::DAMAGE;
    std::vector<BigNumber> values;

    // The value of that rank. Ranks grow past 4 (rank 5 and up still exist), so a rank
    // above the last listed one shows the last value and a rank below 1 the first.
    BigNumber GetValueByRank(int rank) const;
};

}  // namespace korvanta
