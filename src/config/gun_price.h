#pragma once

namespace korvanta {

// A gun kind's base level-up price and the wave at which its card screen unlocks it.
class GunPrice {
public:
    int id = 0;
    int price = 0;
    int unlockLevel = 0;

    void init(int _id, int _price, int _unlockLevel) {
        id = _id;
        price = _price;
        unlockLevel = _unlockLevel;
    }
};

}  // namespace korvanta
