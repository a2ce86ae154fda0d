#pragma once

#include <string>

#include "config/item.h"
#include "foundation/big_number.h"

namespace korvanta {

// A reward or a price: what it is, how much, and for gun cards which gun (id2).
class ItemPackage {
public:
    Item item = Item::GOLD;
    BigNumber amount;
    int amount1 = 0;
    int amount2 = 0;
    int kAmount = 1;
    float modifiedRatio = 1.0f;
    int id2 = 0;
    int id3 = 0;
    bool isDice = false;
    bool isRandomAmount = false;
    std::string spriteName;

    ItemPackage() = default;
    ItemPackage(Item _item, const BigNumber& _amount);

    void init(Item _item, const BigNumber& _amount);
    void initPiece(Item _item, const BigNumber& _amount);
    // A package of one piece of the given part (a gun card of that gun id).
    void initPartPackage(Item _item, int _partID);
    void initRandomAmount(int _min, int _max);
    void SetAmount(const BigNumber& _amount) { amount = _amount; }
    // amount x kAmount x modifiedRatio.
    BigNumber GetAmount() const;
    float ModifiedRatio() const { return modifiedRatio; }
    void SetModifiedRatio(float value) { modifiedRatio = value; }
};

}  // namespace korvanta
