/*
 * Computes an element's rectangle and local position from its parent's rectangle, and converts
 * between local, world and window space. Apply remembers the position it wrote, so a later
 * difference reveals an outside move, which is kept by folding it into the anchored position. The
 * conversions read the object's current world matrix but the rectangle of the last Apply, so sizes
 * are stale until the next pass.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

void RectTransform::Apply(const Rect& parentRect) {
    auto& local = GetObject().transform.localPosition;
    glm::vec2 current{local.x, local.y};
    // Without the laidOut_ test, the first pass would take the object's initial local position for
    // a scripted move and add it.
    if (laidOut_ && current != written_) anchoredPosition += current - written_;

    glm::vec2 parentSize = parentRect.Size();
    glm::vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    // With anchors 0 and 1, pivot 0.5 and a parent spanning -100 to 100, the anchor point is 0 and
    // the size is 200 plus the size delta.
    glm::vec2 anchorPoint = parentRect.min + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
    glm::vec2 position = anchorPoint + anchoredPosition;

    rect_.min = -pivot * size;
    rect_.max = rect_.min + size;
    local.x = position.x;
    local.y = position.y;
    written_ = position;
    laidOut_ = true;
}

glm::vec2 RectTransform::CurrentAnchoredPosition() const {
    const auto& local = GetObject().transform.localPosition;
    glm::vec2 current{local.x, local.y};
    return laidOut_ ? anchoredPosition + current - written_ : anchoredPosition;
}

void RectTransform::SetAnchoredPositionNow(glm::vec2 position) {
    // Measured from the current position, including any unfolded outside move, so the element
    // lands on the target rather than beside it.
    glm::vec2 shift = position - CurrentAnchoredPosition();
    anchoredPosition = position;
    if (!laidOut_) return;
    auto& local = GetObject().transform.localPosition;
    local.x += shift.x;
    local.y += shift.y;
    // The pending write is folded into the anchored position now, so the next
    // pass must not add it again.
    written_ = {local.x, local.y};
}

std::array<glm::vec2, 4> RectTransform::WorldCorners() const {
    glm::mat4 m = GetObject().WorldMatrix();
    auto at = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0, 1)); };
    return {at(rect_.min.x, rect_.min.y), at(rect_.min.x, rect_.max.y), at(rect_.max.x, rect_.max.y),
            at(rect_.max.x, rect_.min.y)};
}

glm::vec2 RectTransform::WorldCenter() const {
    glm::vec2 c = rect_.Center();
    return glm::vec2(GetObject().WorldMatrix() * glm::vec4(c, 0, 1));
}

float RectTransform::WindowHeight() const { return static_cast<float>(GetEngine().Screen().height); }

glm::vec2 RectTransform::WindowCenter() const { return WorldToWindow(WorldCenter(), WindowHeight()); }

// Takes the extremes of all four corners, since the y flip swaps top and bottom and a rotated
// element has no fixed extreme corner. Starting from a corner instead of zero keeps the window
// origin out of the bounds.
Rect RectTransform::WindowBounds() const {
    auto corners = WorldCorners();
    float h = WindowHeight();
    Rect r{WorldToWindow(corners[0], h), WorldToWindow(corners[0], h)};
    for (auto& c : corners) {
        glm::vec2 w = WorldToWindow(c, h);
        r.min = glm::min(r.min, w);
        r.max = glm::max(r.max, w);
    }
    return r;
}

// Inverts only the 2D part of the matrix after removing the translation. A determinant near zero
// has no usable inverse, so `local` is left unwritten.
bool RectTransform::WindowToLocal(glm::vec2 window, glm::vec2& local) const {
    glm::mat4 m = GetObject().WorldMatrix();
    glm::mat2 a{glm::vec2(m[0]), glm::vec2(m[1])};
    float det = glm::determinant(a);
    if (std::abs(det) < 1e-9f) return false;
    glm::vec2 world = WindowToWorld(window, WindowHeight());
    local = glm::inverse(a) * (world - glm::vec2(m[3]));
    return true;
}

// Depth is kept, so only the place on screen changes.
void RectTransform::SetWindowPosition(glm::vec2 window) {
    glm::vec2 world = WindowToWorld(window, WindowHeight());
    glm::vec3 p = GetObject().WorldPosition();
    GetObject().SetWorldPosition({world.x, world.y, p.z});
}

}  // namespace engine
