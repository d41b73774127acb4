/*
 * Shared arithmetic for layouts: the padded area, the alignment factors, a child's size and its
 * placement from the top-left corner.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/rect_transform.h"

namespace engine {

// Relies on the enum's row-by-row order: MiddleRight is 5, giving 5 % 3 = 2 and 5 / 3 = 1, so (1,
// 0.5).
glm::vec2 LayoutGroup::AlignmentFactor() const {
    int i = static_cast<int>(childAlignment);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

glm::vec2 LayoutGroup::Area(const Rect& rect) const {
    return rect.Size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

// On a stretched axis the size delta is only a difference from the parent, so the last laid-out
// size is used.
glm::vec2 LayoutGroup::SizeOf(const RectTransform& child) {
    glm::vec2 size = child.sizeDelta;
    if (child.anchorMin.x != child.anchorMax.x) size.x = child.Size().x;
    if (child.anchorMin.y != child.anchorMax.y) size.y = child.Size().y;
    return size;
}

// With pivot (0.5, 0.5), offset (10, 20) and size (100, 50), the anchored position is (60, -45).
void LayoutGroup::Place(RectTransform& child, glm::vec2 offset, glm::vec2 size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    child.anchoredPosition = {offset.x + child.pivot.x * size.x, -offset.y - (1 - child.pivot.y) * size.y};
}

}  // namespace engine
