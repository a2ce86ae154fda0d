/*
 * Hides the road cell's index label on creation, and offers the label and the index to templates
 * on top of Cell's fields.
 */
#include "board/way_cell.h"

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/text.h"

namespace korvanta {

void WayCell::OnCreated() {
    if (Text* text = m_TextWayIndex.Get()) text->gameObject().SetActive(false);
}

void WayCell::Describe(ComponentTypeBuilder<WayCell>& type) {
    type.Inherit<Cell>().Field("m_TextWayIndex", &WayCell::m_TextWayIndex).Field("m_Index", &WayCell::m_Index);
}

}  // namespace korvanta
