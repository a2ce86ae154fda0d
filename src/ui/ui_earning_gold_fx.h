#pragma once

#include "foundation/big_number.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

class Text;

// The floating gold over a killed enemy (the pooled "UIGoldFx"). Its animation floats and
// fades it and ends by calling OnEffectDone.
class UIEarningGoldFx : public Behaviour {
public:
    Ref<Text> m_TextGold;

    // "+" and the gold, plain below 1000, else compact ("+999", "+1.500K").
    void SetGold(const BigNumber& gold);
    void SetColor(Color c);
    // Back to the pool.
    void OnEffectDone();
};

}  // namespace korvanta
