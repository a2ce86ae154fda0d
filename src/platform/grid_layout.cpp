/*
 * Lays out the shown children that have a rect in rows from the upper left, left to right. Arrange
 * takes the column count from ColumnsFor, fits its own height if asked, then places each tile.
 */
#include "platform/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"

namespace korvanta {

int GridLayout::ColumnsFor(float width) const {
    if (m_Columns > 0) return m_Columns;
    const float step = m_CellSize.x + m_Spacing.x;
    if (step <= 0.0f) return 1;
    // n tiles need one spacing fewer than n steps, so one spacing is added before dividing: width
    // 340, padding 10, cells of 100 and spacing 10 give 340 / 110, rounded down to 3.
    return std::max(1, static_cast<int>(std::floor((width - m_Padding.x + m_Spacing.x) / step)));
}

void GridLayout::Arrange(RectTransform& self) const {
    // The tiles: the shown children that have a rect, in child order (walked twice rather
    // than gathered, so a layout allocates nothing).
    const auto tileOf = [](const Transform* child) -> RectTransform* {
        return child->gameObject().IsActiveSelf() ? child->gameObject().GetComponent<RectTransform>() : nullptr;
    };
    const int columns = ColumnsFor(self.Size().x);
    if (m_FitHeight) {
        const auto& children = self.transform().Children();
        const int count = static_cast<int>(std::count_if(children.begin(), children.end(), tileOf));
        // Rounds up: 7 tiles in 3 columns give (7 + 2) / 3 = 3 rows. With no tiles rows is 0 and
        // the height is the padding alone.
        const int rows = (count + columns - 1) / columns;
        const float height = m_Padding.y * 2.0f + static_cast<float>(rows) * m_CellSize.y +
                             static_cast<float>(std::max(rows - 1, 0)) * m_Spacing.y;
        self.SetSize({self.Size().x, height});
    }
    int i = 0;
    for (const Transform* child : self.transform().Children()) {
        RectTransform* rect = tileOf(child);
        if (rect == nullptr) continue;
        RectTransform& tile = *rect;
        const int col = i % columns;
        const int row = i / columns;
        ++i;
        tile.m_AnchorMin = {0.0f, 1.0f};
        tile.m_AnchorMax = {0.0f, 1.0f};
        tile.m_SizeDelta = m_CellSize;
        const Vec2 upperLeft{m_Padding.x + static_cast<float>(col) * (m_CellSize.x + m_Spacing.x),
                             -m_Padding.y - static_cast<float>(row) * (m_CellSize.y + m_Spacing.y)};
        // Moves from the cell's upper left corner to the tile's pivot, with y running upwards: a
        // pivot of 0.5, 0.5 in a 100 by 50 cell adds 50 and -25.
        tile.SetAnchoredPosition(upperLeft + Vec2{tile.m_Pivot.x * m_CellSize.x, (tile.m_Pivot.y - 1.0f) * m_CellSize.y});
    }
}

void GridLayout::Describe(ComponentTypeBuilder<GridLayout>& type) {
    type.Field("m_CellSize", &GridLayout::m_CellSize)
        .Field("m_Spacing", &GridLayout::m_Spacing)
        .Field("m_Padding", &GridLayout::m_Padding)
        .Field("m_Columns", &GridLayout::m_Columns)
        .Field("m_FitHeight", &GridLayout::m_FitHeight);
}

}  // namespace korvanta
