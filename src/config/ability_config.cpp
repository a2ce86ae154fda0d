/*
 * Reads a statistic's value for a gun rank, with rank 1 at index 0.
 */
#include "config/ability_config.h"

#include <algorithm>

namespace korvanta {

BigNumber AbilityConfig::GetValueByRank(int rank) const {
    // Must come before the clamp: with no values its bounds would be 1 and 0, which std::clamp
    // forbids.
    if (values.empty()) {
        return BigNumber::ZERO();
    }
    const int last = static_cast<int>(values.size());
    return values[static_cast<std::size_t>(std::clamp(rank, 1, last) - 1)];
}

}  // namespace korvanta
