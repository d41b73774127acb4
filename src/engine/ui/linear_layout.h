#pragma once
// A row or a column: children one after another at their own sizes, with
// spacing between them (negative spacing overlaps them).
#include "engine/ui/layout_group.h"

namespace engine {

class LinearLayout final : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    Axis axis = Axis::Horizontal;
    float spacing = 0;

    void Arrange(const Rect& rect, const std::vector<RectTransform*>& children) override;
};

}  // namespace engine
