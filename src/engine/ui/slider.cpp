/*
 * Maps a pointer's place along the control's width to a value from 0 to 1 and shows it by moving
 * anchors. Presses and drags both go through FollowPointer to SetValue, which places the parts
 * before it tells the listeners.
 */
#include "engine/ui/slider.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == value_) return;
    value_ = value;
    Place();
    Guard("slider changed", [&] { onValueChanged.Invoke(value_); });
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    Place();
}

void Slider::Place() {
    if (fillRect) {
        fillRect->anchorMin.x = 0;
        fillRect->anchorMax.x = value_;
    }
    if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = value_;
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    FollowPointer(e);
}

void Slider::OnDrag(const PointerEvent& e) { FollowPointer(e); }

void Slider::FollowPointer(const PointerEvent& e) {
    if (!IsInteractable()) return;
    auto* rt = GetObject().GetComponent<RectTransform>();
    glm::vec2 local;
    if (!rt || !rt->WindowToLocal(e.position, local)) return;
    const Rect& r = rt->LocalRect();
    if (r.Size().x <= 0) return;
    // With a left edge at -100 and a width of 200, a pointer at 50 gives 0.75. Pointers beyond
    // either end are clamped by SetValue.
    SetValue((local.x - r.min.x) / r.Size().x);
}

}  // namespace engine
