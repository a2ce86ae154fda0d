#pragma once

#include <string>
#include <vector>

#include "foundation/big_number.h"

namespace korvanta {

// One thing the game flow asks of the screens: a popup by its UIID name ("POPUP_MAP_CARD")
// with the values its Setup takes, or a call on the in-game panel by its method name
// ("ActiveStartWave").
struct ScreenRequest {
    std::string target;
    std::vector<int> values;  // whole-number Setup arguments, in order
    BigNumber amount;         // the gold a bonus popup shows
    bool closePrevious = false;
};

}  // namespace korvanta
