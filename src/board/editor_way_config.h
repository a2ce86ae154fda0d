#pragma once

#include <vector>

#include "board/way_cell.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

// Holds a layout's road: its cells in walking order, the first where enemies come out.
class EditorWayConfig : public Behaviour {
public:
    std::vector<Ref<WayCell>> m_Ways;
};

}  // namespace korvanta
