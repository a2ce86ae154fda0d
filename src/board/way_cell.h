#pragma once

#include "combat/cell.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Text;

// A cell of the road, with its place along the road. The index text is for the layout
// editor and is hidden in play.
class WayCell : public Cell {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<WayCell>& type);

    void OnCreated() override;

private:
    Ref<Text> m_TextWayIndex;
    int m_Index = 0;
};

}  // namespace korvanta
