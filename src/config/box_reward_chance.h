#pragma once

#include "config/item_package.h"

namespace korvanta {

// A row as the box popup's weighted table holds it.
class BoxRewardChance {
public:
    int id = 0;
    ItemPackage itemPackage;
};

}  // namespace korvanta
