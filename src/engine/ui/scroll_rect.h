#pragma once
// A viewport onto a larger content rectangle that the player drags or wheels,
// on one axis or both. The scroll rect's own element is the viewport and clips
// what its content draws and what it takes touches on; the content is the child
// named by `content`, kept anchored at the viewport's top-left corner. Its
// anchored position is the content position: x goes negative as the content
// moves left, y positive as it moves up. The normalized position reads 0 at the
// left and at the top, 1 at the right and at the bottom. A press that starts on
// a button inside it and then travels is handed to the scroll rect, so lists of
// buttons still scroll.
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/ui/pointer_target.h"

#include <glm/glm.hpp>

#include <string>

#define SCROLL_RECT_FIELDS(F)                                                           \
    F(bool, horizontal, false)                                                          \
    F(bool, vertical, true)                                                             \
    F(std::string, content, std::string("Content")) /* name of the content child */     \
    F(bool, clip, true)                                                                 \
    F(bool, inertia, true)                                                              \
    F(float, decelerationRate, 0.135f) /* velocity kept after one second of coasting */ \
    F(float, wheelSensitivity, 80.0f)  /* canvas units per wheel notch */               \
    F(bool, scrollEnabled, true)

namespace engine {

class RectTransform;

class ScrollRect final : public PointerTarget {
public:
    ENGINE_FIELDS(ScrollRect, SCROLL_RECT_FIELDS)

    // Fires with the normalized position whenever the content position changes.
    Event<glm::vec2> onValueChanged;

    RectTransform* Viewport() const;
    RectTransform* Content() const;  // nullptr when there is no such child
    glm::vec2 ViewportSize() const;  // canvas units, from the last layout
    glm::vec2 ContentSize() const;
    // How far the content can move on each axis (0 where it fits).
    glm::vec2 ScrollRange() const;

    glm::vec2 ContentPosition() const;
    // Clamped to the scroll range on scrolling axes; fixed axes stay at 0.
    void SetContentPosition(glm::vec2 position);
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    glm::vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool Dragging() const { return dragging_; }

    // Input, from the UI system.
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void Wheel(float notches);

    void OnCreated() override;
    void OnDisabled() override;
    void Update() override;

private:
    void Move(glm::vec2 position, bool notify);
    glm::vec2 Clamp(glm::vec2 position) const;

    glm::vec2 velocity_{0, 0};
    glm::vec2 lastNotified_{-1, -1};
    bool dragging_ = false;
    glm::vec2 lastPointer_{0, 0};
    double lastDragTime_ = 0;
};

}  // namespace engine
