/*
 * Works out the column count, aligns the whole block of cells in the padded area, then places
 * children row by row.
 */
#include "engine/ui/grid_layout.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayout::ColumnsFor(const Rect& rect) const {
    if (columns > 0) return columns;
    float step = cellSize.x + spacing.x;
    if (step <= 0) return 1;
    // The last column needs no spacing after it, so one is added first: width 320, cell 100,
    // spacing 10 gives 330 / 110 = 3.
    return std::max(1, static_cast<int>(std::floor((Area(rect).x + spacing.x) / step)));
}

void GridLayout::Arrange(const Rect& rect, const std::vector<RectTransform*>& children) {
    if (children.empty()) return;
    int n = static_cast<int>(children.size());
    int cols = ColumnsFor(rect);
    int usedCols = std::min(cols, n);
    // Rounds up: 7 children in 3 columns take 3 rows.
    int rows = (n + cols - 1) / cols;
    glm::vec2 block{usedCols * cellSize.x + (usedCols - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    glm::vec2 start = glm::vec2(padding.left, padding.top) + (Area(rect) - block) * AlignmentFactor();
    for (int i = 0; i < n; ++i) {
        glm::vec2 cell{static_cast<float>(i % cols), static_cast<float>(i / cols)};
        Place(*children[i], start + cell * (cellSize + spacing), cellSize);
    }
}

}  // namespace engine
