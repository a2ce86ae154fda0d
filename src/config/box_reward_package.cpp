/*
 * Fills a box row with its id, weight and reward, whose amount is either fixed or given as a range
 * through the package's initRandomAmount.
 */
#include "config/box_reward_package.h"

namespace korvanta {

void BoxRewardPackage::Setup(int _id, Item _item, int _amount, int _chance) {
    id = _id;
    itemPack.init(_item, BigNumber(static_cast<double>(_amount)));
    chance = _chance;
}

void BoxRewardPackage::Setup(int _id, Item _item, int _amount1, int _amount2, int _chance) {
    id = _id;
    itemPack.init(_item, BigNumber(4.0));
    itemPack.initRandomAmount(_amount1, _amount2);
    chance = _chance;
}

}  // namespace korvanta
