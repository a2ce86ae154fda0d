#include "board/way_cell.h"

#include "platform/game_object.h"
#include "platform/text.h"

namespace korvanta {

void WayCell::OnCreated() {
    if (Text* text = m_TextWayIndex.Get()) text->gameObject().SetActive(false);
}

}  // namespace korvanta
