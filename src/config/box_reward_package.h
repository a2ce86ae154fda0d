#pragma once

#include "config/item.h"
#include "config/item_package.h"

namespace korvanta {

// One row of a box table: the reward and its weight among the box's rows.
class BoxRewardPackage {
public:
    int id = 0;
    ItemPackage itemPack;
    int chance = 0;

    void Setup(int _id, Item _item, int _amount, int _chance);
    // A row whose amount is drawn between _amount1 and _amount2 (the package holds 4 until then).
    void Setup(int _id, Item _item, int _amount1, int _amount2, int _chance);
};

}  // namespace korvanta
