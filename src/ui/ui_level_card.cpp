#include "ui/ui_level_card.h"

#include <string>

#include "platform/component_registry.h"
#include "platform/text.h"

namespace korvanta {

void UILevelCard::Setup(int level) {
    // The cards are maps: "Level" stays for the levels of guns.
    if (m_TextLevel) m_TextLevel->SetText("Map " + std::to_string(level));
}

void UILevelCard::Describe(ComponentTypeBuilder<UILevelCard>& type) {
    type.Field("m_TextLevel", &UILevelCard::m_TextLevel);
}

}  // namespace korvanta
