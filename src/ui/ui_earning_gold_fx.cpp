/*
 * Shows the gold a kill pays as pooled floating text. ShowKill spawns the object and fills in the
 * amount, and OnEffectDone, bound by name in Describe, returns it to the pool.
 */
#include "ui/ui_earning_gold_fx.h"

#include "foundation/game_events.h"
#include "foundation/simple_pool.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/text.h"

namespace korvanta {

void UIEarningGoldFx::SetGold(const BigNumber& gold) {
    if (Text* text = m_TextGold.Get()) text->SetText("+" + gold.ToString(1000));
}

void UIEarningGoldFx::SetColor(Color c) {
    if (Text* text = m_TextGold.Get()) text->SetTint(c);
}

void UIEarningGoldFx::OnEffectDone() {
    SimplePool::Despawn(&gameObject());
}

void UIEarningGoldFx::ShowKill(const EnemyKilled& kill) {
    // Tested before spawning, so a kill without this pool simply shows no text.
    if (SimplePool::Find("UIGoldFx") == nullptr) return;
    GameObject* fx = SimplePool::Spawn("UIGoldFx", kill.position, 0.0f);
    // A failed spawn and an object without this component both end here with no text set.
    if (UIEarningGoldFx* text = fx != nullptr ? fx->GetComponent<UIEarningGoldFx>() : nullptr) {
        text->SetGold(kill.gold);
    }
}

void UIEarningGoldFx::Describe(ComponentTypeBuilder<UIEarningGoldFx>& type) {
    type.Field("m_TextGold", &UIEarningGoldFx::m_TextGold)
        .Method("OnEffectDone", &UIEarningGoldFx::OnEffectDone);
}

}  // namespace korvanta
