/*
 * Turns drags, wheel notches and coasting into positions for the content rectangle. Each of these
 * paths ends in Move, which clamps the position, writes it to the content and reports the change
 * to listeners. A drag also builds up a velocity, which Update spends after the release until it
 * decays or the content meets an edge. The content is looked up by name on each use, so no pointer
 * to it is kept between calls.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ScrollRect::OnCreated() {
    if (clip && !GetObject().GetComponent<RectMask>()) GetObject().AddComponent<RectMask>();
}

// Dropping the drag here makes later OnDrag and OnPointerUp calls return early until a new press,
// and clearing the velocity keeps the list from coasting on when it is enabled again.
void ScrollRect::OnDisabled() {
    dragging_ = false;
    StopMovement();
}

RectTransform* ScrollRect::Viewport() const { return GetObject().GetComponent<RectTransform>(); }

// Despite being const, this writes the anchors and pivot of the content on every call. Clamp and
// ContentSize depend on that pinning: it makes the anchored position count from the viewport's
// corner.
RectTransform* ScrollRect::Content() const {
    Object* o = GetObject().Find(content);
    if (!o || !o->IsAlive()) return nullptr;
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt) return nullptr;
    // The content hangs from the viewport's top-left corner on the axes it scrolls.
    if (horizontal) {
        rt->anchorMin.x = rt->anchorMax.x = 0;
        rt->pivot.x = 0;
    }
    if (vertical) {
        rt->anchorMin.y = rt->anchorMax.y = 1;
        rt->pivot.y = 1;
    }
    return rt;
}

glm::vec2 ScrollRect::ViewportSize() const {
    auto* v = Viewport();
    return v ? v->Size() : glm::vec2(0);
}

glm::vec2 ScrollRect::ContentSize() const {
    auto* c = Content();
    if (!c) return {0, 0};
    // On the scrolled axes the anchors are points, so the size delta is the size,
    // current even before the next layout pass.
    glm::vec2 size = c->LaidOut() ? c->Size() : c->sizeDelta;
    if (horizontal) size.x = c->sizeDelta.x;
    if (vertical) size.y = c->sizeDelta.y;
    return size;
}

// Content 1000 high in a viewport 400 high gives 600; content 300 high gives 0. It is never
// negative, so the bounds in Clamp stay in the order std::clamp needs.
glm::vec2 ScrollRect::ScrollRange() const {
    glm::vec2 range = glm::max(ContentSize() - ViewportSize(), glm::vec2(0));
    if (!horizontal) range.x = 0;
    if (!vertical) range.y = 0;
    return range;
}

glm::vec2 ScrollRect::ContentPosition() const {
    auto* c = Content();
    return c ? c->CurrentAnchoredPosition() : glm::vec2(0);
}

glm::vec2 ScrollRect::Clamp(glm::vec2 p) const {
    glm::vec2 range = ScrollRange();
    if (horizontal) p.x = std::clamp(p.x, -range.x, 0.0f);
    if (vertical) p.y = std::clamp(p.y, 0.0f, range.y);
    return p;
}

void ScrollRect::Move(glm::vec2 position, bool notify) {
    auto* c = Content();
    if (!c) return;
    glm::vec2 now = c->CurrentAnchoredPosition();
    glm::vec2 next = Clamp(position);
    if (!horizontal) next.x = now.x;
    if (!vertical) next.y = now.y;
    c->SetAnchoredPositionNow(next);
    if (!notify) return;
    // The last value sent starts at -1, outside the normalized range, so the first notifying move
    // always fires. It is stored before the listeners run, so one that sets the same position
    // again doesn't recurse.
    glm::vec2 n = NormalizedPosition();
    if (n == lastNotified_) return;
    lastNotified_ = n;
    Guard("scroll changed", [&] { onValueChanged.Invoke(n); });
}

void ScrollRect::SetContentPosition(glm::vec2 position) { Move(position, true); }

glm::vec2 ScrollRect::NormalizedPosition() const {
    glm::vec2 range = ScrollRange();
    glm::vec2 p = ContentPosition();
    return {range.x > 0 ? std::clamp(-p.x / range.x, 0.0f, 1.0f) : 0.0f,
            range.y > 0 ? std::clamp(p.y / range.y, 0.0f, 1.0f) : 0.0f};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    glm::vec2 range = ScrollRange();
    n = glm::clamp(n, glm::vec2(0), glm::vec2(1));
    Move({-n.x * range.x, n.y * range.y}, true);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

void ScrollRect::OnPointerDown(const PointerEvent& e) {
    if (!scrollEnabled) return;
    dragging_ = true;
    velocity_ = {0, 0};
    lastPointer_ = e.position;
    lastDragTime_ = GetEngine().Time().unscaledTime;
}

// Both points go through the viewport's current transform, so the step is in its local units. If
// either conversion fails, the last pointer stays as it was and the next good event covers the
// whole distance.
void ScrollRect::OnDrag(const PointerEvent& e) {
    if (!dragging_ || !scrollEnabled) return;
    auto* v = Viewport();
    glm::vec2 from, to;
    if (!v || !v->WindowToLocal(lastPointer_, from) || !v->WindowToLocal(e.position, to)) return;
    lastPointer_ = e.position;
    glm::vec2 d = to - from;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    Move(ContentPosition() + d, true);
    double now = GetEngine().Time().unscaledTime;
    // The floor covers events that share a frame, where the elapsed time is 0: a step of 10 units
    // then counts as 1200 units per second, not infinity.
    double dt = std::max(now - lastDragTime_, 1.0 / 120.0);
    // Smoothed, so one uneven frame doesn't fling the list.
    velocity_ = glm::mix(velocity_, d / static_cast<float>(dt), 0.6f);
    lastDragTime_ = now;
}

void ScrollRect::OnPointerUp(const PointerEvent& e) {
    if (!dragging_) return;
    dragging_ = false;
    // A finger that rested before lifting leaves the list still.
    if (!inertia || GetEngine().Time().unscaledTime - lastDragTime_ > 0.1) velocity_ = {0, 0};
}

void ScrollRect::Wheel(float notches) {
    if (!scrollEnabled || notches == 0) return;
    velocity_ = {0, 0};
    glm::vec2 p = ContentPosition();
    // A notch up shows what lies above (or, in a sideways list, to the left).
    if (vertical)
        p.y -= notches * wheelSensitivity;
    else if (horizontal)
        p.x += notches * wheelSensitivity;
    Move(p, true);
}

void ScrollRect::Update() {
    Content();  // keeps the content hung from the viewport's corner, even if added late
    if (dragging_ || velocity_ == glm::vec2(0, 0)) return;
    float dt = static_cast<float>(GetEngine().Time().unscaledDeltaTime);
    if (dt <= 0) return;
    glm::vec2 before = ContentPosition();
    Move(before + velocity_ * dt, true);
    glm::vec2 after = ContentPosition();
    // Raising the rate to the elapsed time makes the decay independent of frame rate: at 0.135,
    // two half-second steps each keep about 0.367, together 0.135.
    velocity_ *= std::pow(decelerationRate, dt);
    // Stopped by an edge, or slow enough to call still.
    if (horizontal && after.x == before.x) velocity_.x = 0;
    if (vertical && after.y == before.y) velocity_.y = 0;
    if (glm::length(velocity_) < 1) velocity_ = {0, 0};
}

}  // namespace engine
