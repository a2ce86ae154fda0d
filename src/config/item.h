#pragma once

namespace korvanta {

// What a reward or a price consists of. The numbers are the "Item_ID" values of the box tables.
enum class Item {
    GOLD = 0,
    GEM = 1,
    NORMAL_BOX = 2,
    GUN_CARD = 3,
    BIG_GUN_CARD = 4,
    RANDOM_GUN_CARD = 5,
};

}  // namespace korvanta
