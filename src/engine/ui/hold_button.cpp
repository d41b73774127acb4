#include "engine/ui/hold_button.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

void HoldButton::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    fingers_.insert(e.finger);
    Refresh();
}

void HoldButton::OnPointerUp(const PointerEvent& e) {
    Selectable::OnPointerUp(e);
    if (fingers_.erase(e.finger)) Refresh();
}

void HoldButton::Update() {
    if (!IsInteractable()) {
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
    bool held = !fingers_.empty() || keyHeld_;
    if (held == held_) return;
    held_ = held;
    if (held)
        Guard("hold button down", [&] { onDown.Invoke(); });
    else
        Guard("hold button up", [&] { onUp.Invoke(); });
}

}  // namespace engine
