#include "ui/ui_level_card.h"

#include <string>

#include "platform/text.h"

namespace korvanta {

void UILevelCard::Setup(int level) {
    if (m_TextLevel) m_TextLevel->SetText("Level " + std::to_string(level));
}

}  // namespace korvanta
