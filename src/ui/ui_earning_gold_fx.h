#pragma once

#include "foundation/big_number.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

struct EnemyKilled;
class Text;

// The floating gold over a killed enemy (the pooled "UIGoldFx"). Its animation floats and
// fades it and ends by calling OnEffectDone.
class UIEarningGoldFx : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIEarningGoldFx>& type);
    Ref<Text> m_TextGold;

    // "+" and the gold, plain below 1000, else compact ("+999", "+1.500K").
    void SetGold(const BigNumber& gold);
    void SetColor(Color c);
    // Back to the pool.
    void OnEffectDone();

    // The floating gold a kill pays, taken from the pool at the kill's position; nothing
    // without the pool.
    static void ShowKill(const EnemyKilled& kill);
};

}  // namespace korvanta
