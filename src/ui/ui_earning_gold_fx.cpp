#include "ui/ui_earning_gold_fx.h"

#include "foundation/simple_pool.h"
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

}  // namespace korvanta
