#pragma once

#include <vector>

#include "board/way_cell.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// Holds a layout's road: its cells in walking order, the first where enemies come out.
class EditorWayConfig : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<EditorWayConfig>& type);
    std::vector<Ref<WayCell>> m_Ways;
};

}  // namespace korvanta
