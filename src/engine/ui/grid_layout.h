#pragma once
// Children in cells of one fixed size, filled left to right and then down, with
// a fixed number of columns or as many as fit the width.
#include "engine/ui/layout_group.h"

namespace engine {

class GridLayout final : public LayoutGroup {
public:
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    int columns = 0;  // 0: as many as fit

    int ColumnsFor(const Rect& rect) const;
    void Arrange(const Rect& rect, const std::vector<RectTransform*>& children) override;
};

}  // namespace engine
