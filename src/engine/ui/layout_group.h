#pragma once
// Base of the layouts that place their active children (row, column, grid):
// padding inside the rectangle and where the block of children sits in it.
// Children are placed from the parent's top-left corner; inactive ones are skipped.
#include "engine/core/component.h"
#include "engine/ui/rect.h"

#include <vector>

namespace engine {

class RectTransform;

enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    // Sets anchors, positions (and for grids sizes) of the children.
    virtual void Arrange(const Rect& rect, const std::vector<RectTransform*>& children) = 0;
    bool WantsUpdate() const override { return false; }

protected:
    // 0, 0.5 or 1 across (left to right) and down (top to bottom).
    glm::vec2 AlignmentFactor() const;
    glm::vec2 Area(const Rect& rect) const;
    static glm::vec2 SizeOf(const RectTransform& child);
    // Puts a child's top-left corner at `offset` (x right, y down) from the top-left
    // of the parent's rectangle.
    static void Place(RectTransform& child, glm::vec2 offset, glm::vec2 size);
};

}  // namespace engine
