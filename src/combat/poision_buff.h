#pragma once

#include "combat/buff.h"

namespace korvanta {

// Poison: while held, hits its owner every 0.5 s of gathered frame time for a quarter of the
// damage of the bullet that applied it.
class PoisionBuff : public Buff {
public:
    float m_Time = 0.0f;
    float m_PoisionRate = 0.5f;
    // -1: not yet computed.
    BigNumber poisionDamage = BigNumber(-1);

    void Update() override;
    // Value2 / 4, computed on first use and kept for the buff's life.
    const BigNumber& GetPoisionDamage();
};

}  // namespace korvanta
