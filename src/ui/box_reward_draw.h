#pragma once

#include <vector>

#include "config/box_reward_package.h"
#include "foundation/box_type.h"
#include "config/item_package.h"

namespace korvanta {

// The random part of a box: weighted draws from the box's table without putting back, so
// no row comes out twice within one box.
//
// A table with fewer usable rows than the box draws (rows of weight 0 never come out) runs
// dry: the box then holds only the rows it had, and one line is logged. Nothing is made up
// to fill the gap.
class BoxRewardDraw {
public:
    // How many random rewards a box of that type holds: 2 common, 3 rare, 5 epic.
    static int RandomRewardCount(BoxType boxType);
    // The reward table of that type from GameData.
    static std::vector<BoxRewardPackage> RewardTable(BoxType boxType);

    // count packages from rows, each row at most once, in the order drawn. The packages are
    // copies of the rows' item, amount and id2.
    static std::vector<ItemPackage> Draw(const std::vector<BoxRewardPackage>& rows, int count);
};

}  // namespace korvanta
