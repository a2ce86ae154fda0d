#pragma once

#include <vector>

#include "config/item_package.h"

namespace korvanta {

// The rewards a boss box always holds after a given wave.
class BoxRewardConfig {
public:
    int level = 0;
    std::vector<ItemPackage> rewards;

    void AddItemPackage(const ItemPackage& ip) { rewards.push_back(ip); }
};

}  // namespace korvanta
