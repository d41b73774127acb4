/*
 * Merges fingers and a key into one held state. The pointer, update and disable handlers change
 * only the finger set and key flag, then call Refresh, which returns the visual to rest and fires
 * onDown or onUp when the combined state flips.
 */
#include "engine/ui/hold_button.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void HoldButton::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    if (fingers_.empty()) Float(e.position);
    fingers_.insert(e.finger);
    Refresh();
}

void HoldButton::Float(glm::vec2 window) {
    if (!floating) return;
    if (!visual && !visualName.empty())
        if (Object* o = GetObject().FindDeep(visualName)) visual = o->GetComponent<RectTransform>();
    if (!visual) return;
    Object* parentObject = visual->GetObject().Parent();
    auto* parent = parentObject ? parentObject->GetComponent<RectTransform>() : nullptr;
    glm::vec2 a, b;
    // Both points go into the parent's local space, so a - b is a shift that anchoredPosition can
    // take directly.
    if (!parent || !parent->WindowToLocal(window, a) || !parent->WindowToLocal(visual->WindowCenter(), b)) return;
    // Saved only on the first move of a hold, so Land restores the true resting place.
    if (!moved_) rest_ = visual->anchoredPosition;
    moved_ = true;
    visual->anchoredPosition += a - b;
}

void HoldButton::Land() {
    if (moved_ && visual) visual->anchoredPosition = rest_;
    moved_ = false;
}

void HoldButton::OnPointerUp(const PointerEvent& e) {
    Selectable::OnPointerUp(e);
    if (fingers_.erase(e.finger)) Refresh();
}

void HoldButton::Update() {
    if (!IsInteractable()) {
        // A finger or key still down does not count again once the button is usable; it takes a
        // new press.
        fingers_.clear();
        keyHeld_ = false;
    } else if (!key.empty()) {
        const Input& in = GetEngine().Input();
        Key k = KeyFromName(key);
        if (in.GetKeyDown(k)) keyHeld_ = true;
        if (!in.GetKey(k)) keyHeld_ = false;
    }
    Refresh();
}

void HoldButton::OnDisabled() {
    Selectable::OnDisabled();
    fingers_.clear();
    keyHeld_ = false;
    Refresh();
}

void HoldButton::Refresh() {
    if (fingers_.empty()) Land();
    bool held = !fingers_.empty() || keyHeld_;
    if (held == held_) return;
    // Set before the listeners run, so they read the new state from IsHeld.
    held_ = held;
    if (held)
        Guard("hold button down", [&] { onDown.Invoke(); });
    else
        Guard("hold button up", [&] { onUp.Invoke(); });
}

}  // namespace engine
