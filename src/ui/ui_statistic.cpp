#include "ui/ui_statistic.h"

#include "platform/image.h"
#include "platform/text.h"

namespace korvanta {

void UIStatistic::Setup(const std::string& sp, const BigNumber& power) {
    if (m_ImageStatistic) m_ImageStatistic->SetSprite(sp);
    if (m_TextValue) m_TextValue->SetText(power.ToString3());
}

}  // namespace korvanta
