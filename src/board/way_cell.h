#pragma once

#include "combat/cell.h"
#include "platform/ref.h"

namespace korvanta {

class Text;

// A cell of the road, with its place along the road. The index text is for the layout
// editor and is hidden in play.
class WayCell : public Cell {
public:
    Ref<Text> m_TextWayIndex;
    int m_Index = 0;

    void OnCreated() override;
};

}  // namespace korvanta
