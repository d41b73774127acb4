/*
 * Measures the children and gaps along the axis, then places them one by one from an aligned
 * start, aligning each separately across the axis.
 */
#include "engine/ui/linear_layout.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void LinearLayout::Arrange(const Rect& rect, const std::vector<RectTransform*>& children) {
    if (children.empty()) return;
    int along = axis == Axis::Horizontal ? 0 : 1;
    int across = 1 - along;
    glm::vec2 area = Area(rect);
    glm::vec2 align = AlignmentFactor();
    // The empty check above matters here: size() is unsigned, so 0 - 1 would wrap to a huge count.
    float total = spacing * static_cast<float>(children.size() - 1);
    for (auto* c : children) total += SizeOf(*c)[along];
    const glm::vec2 start{padding.left, padding.top};
    // In an area of 300, two children of 100 with spacing 20 total 220, so centring starts 40 past
    // the padding. Children that overflow make the slack negative and, when centred, stick out
    // equally at both ends.
    float cursor = start[along] + (area[along] - total) * align[along];
    for (auto* c : children) {
        glm::vec2 size = SizeOf(*c);
        glm::vec2 offset;
        offset[along] = cursor;
        offset[across] = start[across] + (area[across] - size[across]) * align[across];
        Place(*c, offset, size);
        cursor += size[along] + spacing;
    }
}

}  // namespace engine
