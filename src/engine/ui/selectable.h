#pragma once
// Base of the controls (button, toggle, slider): interactable (its own flag and
// every canvas group above it), press feedback (a squash about the pivot and a
// tint on its graphic), and the name of the action the view file wired to it.
#include "engine/core/ref.h"
#include "engine/ui/pointer_target.h"

#include <string>

namespace engine {

class Graphic;

class Selectable : public PointerTarget {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // tinted by state; the graphic on the same object when empty
    bool tintStates = true;
    glm::vec4 normalTint{1, 1, 1, 1};
    glm::vec4 pressedTint{0.8f, 0.8f, 0.8f, 1};
    glm::vec4 disabledTint{0.62f, 0.62f, 0.62f, 0.8f};
    float pressedScale = 0.92f;
    std::string action;  // the view file's action name for this control (click or change)

    bool IsInteractable() const;
    bool Pressed() const { return pressed_ > 0 && held_; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void LateUpdate() override;
    void OnDisabled() override;

protected:
    // A release over the control after a press that began while it was interactable.
    virtual void Submit(const PointerEvent& e) {}
    Graphic* Target() const;

private:
    void Squash(bool down);

    int pressed_ = 0;   // touches that began on this control
    bool held_ = false; // a pressing touch is over the control
};

}  // namespace engine
