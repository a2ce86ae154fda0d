#pragma once

#include "foundation/big_number.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Text;

// The floating damage number over a hit enemy (the pooled "UIDamagedFx"). Its animation
// floats and fades it and ends by calling OnEffectDone.
class UIDamagedEffect : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIDamagedEffect>& type);
    Ref<Text> m_TextDamage;

    // The text becomes the damage, plain below 1000, else compact ("12", "1.500K").
    void SetDamage(const BigNumber& damage);
    void SetColor(Color c);
    // Back to the pool.
    void OnEffectDone();
};

}  // namespace korvanta
