/*
 * Writes a map number into the card's text, so Setup(3) shows "Level 3"; without a bound text it
 * does nothing.
 */
#include "ui/ui_level_card.h"

#include <string>

#include "platform/component_registry.h"
#include "platform/text.h"

namespace korvanta {

void UILevelCard::Setup(int level) {
    if (m_TextLevel) m_TextLevel->SetText("Level " + std::to_string(level));
}

void UILevelCard::Describe(ComponentTypeBuilder<UILevelCard>& type) {
    type.Field("m_TextLevel", &UILevelCard::m_TextLevel);
}

}  // namespace korvanta
