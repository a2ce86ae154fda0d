/*
 * Shows a damage number and hands its object back to the pool when the effect ends. Nothing here
 * clears the text or tint, so both should be set again on reuse.
 */
#include "combat/ui_damaged_effect.h"

#include "foundation/simple_pool.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/text.h"

namespace korvanta {

void UIDamagedEffect::SetDamage(const BigNumber& damage) {
    if (Text* text = m_TextDamage.Get()) text->SetText(damage.ToString(1000));
}

void UIDamagedEffect::SetColor(Color c) {
    if (Text* text = m_TextDamage.Get()) text->SetTint(c);
}

void UIDamagedEffect::OnEffectDone() {
    SimplePool::Despawn(&gameObject());
}

void UIDamagedEffect::Describe(ComponentTypeBuilder<UIDamagedEffect>& type) {
    // Registered by name so the animation can call it.
    type.Field("m_TextDamage", &UIDamagedEffect::m_TextDamage)
        .Method("OnEffectDone", &UIDamagedEffect::OnEffectDone);
}

}  // namespace korvanta
