#pragma once
// The rectangle of a UI element: anchors in the parent's rectangle, a pivot, a
// position from the anchors and a size delta, in units of the 1920x1080 reference
// canvas with y up. The layout pass turns these into the rectangle and the
// object's local position; Euler angles and scale stay the object's own, so
// scripted motions of local position, rotation and scale move the element.
//
// UI world space is window pixels with y up from the bottom-left corner, the same
// for every canvas, so world positions can be read and set across views.
#include "engine/core/component.h"
#include "engine/ui/rect.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Graphic;
class LayoutGroup;

class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};
    // A visual-only scale about the pivot (a pressed button's squash); it moves
    // what is drawn and hit, never the layout.
    glm::vec2 feedbackScale{1, 1};

    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Sets the size for point anchors (for stretched axes the size delta is the
    // difference from the parent's span).
    void SetSize(glm::vec2 size) { sizeDelta = size; }

    // The anchored position with a local position written since the last pass
    // folded in (what the next pass will use).
    glm::vec2 CurrentAnchoredPosition() const;
    // Sets the anchored position and moves the element there at once, so reads
    // before the next layout pass see it.
    void SetAnchoredPositionNow(glm::vec2 position);

    // The rectangle from the last layout, relative to the pivot.
    const Rect& LocalRect() const { return rect_; }
    glm::vec2 Size() const { return rect_.Size(); }
    bool LaidOut() const { return laidOut_; }

    // Recomputes rectangle and local position from the parent's rectangle.
    // A local position written since the last pass (a scripted motion, a
    // SetWorldPosition) is folded into the anchored position first; before the
    // first pass the anchored position rules. Children placed by a row, column or
    // grid are positioned by it on every pass.
    void Apply(const Rect& parentRect);

    // Conversions through the object's world matrix.
    std::array<glm::vec2, 4> WorldCorners() const;  // bottom-left, top-left, top-right, bottom-right
    glm::vec2 WorldCenter() const;
    glm::vec2 WindowCenter() const;  // window pixels, y down
    Rect WindowBounds() const;       // min is the top-left corner in window pixels
    // False when the element is flattened (zero scale, turned edge-on).
    bool WindowToLocal(glm::vec2 window, glm::vec2& local) const;
    // Moves the element so that its pivot sits on a window point (across views).
    void SetWindowPosition(glm::vec2 window);

    static glm::vec2 WindowToWorld(glm::vec2 window, float windowHeight) { return {window.x, windowHeight - window.y}; }
    static glm::vec2 WorldToWindow(glm::vec2 world, float windowHeight) { return {world.x, windowHeight - world.y}; }

    bool WantsUpdate() const override { return false; }

private:
    friend class UiSystem;
    float WindowHeight() const;

    Rect rect_;
    glm::vec2 written_{0, 0};
    bool laidOut_ = false;
    // The graphics and the layout group on the object, as the layout pass last
    // found them; looked for again when the object's components change.
    std::vector<Graphic*> graphics_;
    LayoutGroup* group_ = nullptr;
    std::uint32_t componentsSeen_ = UINT32_MAX;
};

}  // namespace engine
