#pragma once

#include "foundation/big_number.h"

namespace korvanta {

class PlayerProfile;

// A profile's gold has changed, to gold: raised after every payment and every purchase.
struct GoldChanged {
    const PlayerProfile* profile = nullptr;
    BigNumber gold;
};

}  // namespace korvanta
