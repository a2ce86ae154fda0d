/*
 * Fills one row with an icon and a value, turned into text by BigNumber::ToString3; a part the
 * template leaves unbound is skipped.
 */
#include "ui/ui_statistic.h"

#include "platform/component_registry.h"
#include "platform/image.h"
#include "platform/text.h"

namespace korvanta {

void UIStatistic::Setup(const std::string& sp, const BigNumber& power) {
    if (m_ImageStatistic) m_ImageStatistic->SetSprite(sp);
    if (m_TextValue) m_TextValue->SetText(power.ToString3());
}

void UIStatistic::Describe(ComponentTypeBuilder<UIStatistic>& type) {
    type.Field("m_ImageStatistic", &UIStatistic::m_ImageStatistic)
        .Field("m_TextValue", &UIStatistic::m_TextValue);
}

}  // namespace korvanta
