/*
 * Fills reward packages and works out their final amount.
 */
#include "config/item_package.h"

namespace korvanta {

ItemPackage::ItemPackage(Item _item, const BigNumber& _amount) { init(_item, _amount); }

void ItemPackage::init(Item _item, const BigNumber& _amount) {
    item = _item;
    amount = _amount;
}

void ItemPackage::initPiece(Item _item, const BigNumber& _amount) { init(_item, _amount); }

void ItemPackage::initPartPackage(Item _item, int _partID) {
    item = _item;
    id2 = _partID;
    amount = BigNumber(1.0);
}

// Stores the bounds and flags only; GetAmount does not use them.
void ItemPackage::initRandomAmount(int _min, int _max) {
    amount1 = _min;
    amount2 = _max;
    isDice = false;
    isRandomAmount = true;
}

// An amount of 5 with kAmount 2 and ratio 1.5 gives 15.
BigNumber ItemPackage::GetAmount() const {
    return amount * BigNumber(1.0) * BigNumber(static_cast<double>(kAmount)) *
           BigNumber(static_cast<double>(modifiedRatio));
}

}  // namespace korvanta
