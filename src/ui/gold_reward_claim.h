#pragma once

#include "foundation/big_number.h"

namespace korvanta {

// The gold of one opening of a gold popup: paid at most once, whichever of its buttons (and
// however many times) the player taps, and whenever a video's reward comes in.
class GoldRewardClaim {
public:
    // A new opening: nothing paid yet.
    void Open() { m_Paid = false; }
    bool IsPaid() const { return m_Paid; }
    // Adds gold to the profile unless this opening has paid already (or there is no
    // profile); returns whether it paid.
    bool Pay(const BigNumber& gold);

private:
    bool m_Paid = false;
};

}  // namespace korvanta
