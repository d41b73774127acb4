#pragma once
// Receives the touches that land on it: the UI sends a touch's press to the
// first pointer target at or above the topmost graphic under it, then keeps
// sending that touch's moves, exit and enter, release and click to the same one.
// The other pointer targets on that object hear the same events after it.
#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {

struct PointerEvent {
    int finger = 0;
    glm::vec2 position{0};       // window pixels, y down
    glm::vec2 pressPosition{0};
    glm::vec2 delta{0};
};

class PointerTarget : public Component {
public:
    virtual void OnPointerDown(const PointerEvent& e) {}
    virtual void OnPointerUp(const PointerEvent& e) {}
    virtual void OnPointerEnter(const PointerEvent& e) {}  // back over it while pressed
    virtual void OnPointerExit(const PointerEvent& e) {}   // dragged off while pressed
    virtual void OnDrag(const PointerEvent& e) {}
    virtual void OnPointerClick(const PointerEvent& e) {}  // released over it
    // Controls that follow a drag themselves (a slider, a stick) keep a press
    // that travels; others inside a scroll list hand it to the list.
    virtual bool DragsItself() const { return false; }
};

}  // namespace engine
