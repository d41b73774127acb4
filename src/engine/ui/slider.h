#pragma once
// A value from 0 to 1 shown by a fill rectangle (its right edge anchored at the
// value) and an optional handle; dragged along its width when interactable.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class Slider final : public Selectable {
public:
    Slider() {
        tintStates = false;
        pressedScale = 1;
    }

    Event<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float Value() const { return value_; }
    void SetValue(float value);  // clamped to 0..1; fires only on a change
    void SetValueWithoutNotify(float value);

    void OnCreated() override { Place(); }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    bool DragsItself() const override { return true; }

private:
    void Place();
    void FollowPointer(const PointerEvent& e);
    float value_ = 0;
};

}  // namespace engine
