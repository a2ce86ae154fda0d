#pragma once

#include "platform/component.h"
#include "platform/math_types.h"

namespace korvanta {

class RectTransform;
template <class T>
class ComponentTypeBuilder;

// Lays the active children of its UI element out as tiles, row by row from the upper-left
// corner: m_Columns a row (0: as many as fit the width). One column makes a list. With
// m_FitHeight the element grows or shrinks to hold every row (a scrolling list's content).
class GridLayout : public Component {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<GridLayout>& type);

    Vec2 m_CellSize{200.0f, 200.0f};
    Vec2 m_Spacing{10.0f, 10.0f};
    Vec2 m_Padding{0.0f, 0.0f};  // from the left and from the top
    bool m_FitHeight = false;

    // Places the children; called by the canvas before laying out the children themselves.
    void Arrange(RectTransform& self) const;
    int ColumnsFor(float width) const;

private:
    int m_Columns = 0;
};

}  // namespace korvanta
