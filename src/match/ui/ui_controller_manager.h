#pragma once
// Places the match's steering stick and rush button by the player's control
// settings: floating or fixed stick, floating or fixed rush button, and whether
// the two swap sides. Each variant has a root (its touch area) and a part that
// takes a layout placement (the stick's background, the button's face).
#include "engine/core/component.h"

namespace engine {
class Binder;
class CanvasGroup;
class HoldButton;
class Joystick;
class Object;
class RectTransform;
}  // namespace engine

class UIControllerManager : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> mCanvas;
    engine::Ref<engine::Joystick> DynamicJoystick, FixedJoystick;
    engine::Ref<engine::Object> RootDynamicJoystick, RootFixedJoystick;
    engine::Ref<engine::HoldButton> DynamicSpeedBtn, FixedSpeedBtn;
    engine::Ref<engine::Object> RootSpeedBtnDynamic, RootFixedSpeedBtn;
    // Layout placements (inactive marker elements).
    engine::Ref<engine::RectTransform> JoystickLocation, DefaultJoystickPos, Speedlocation, DefaultSpeedPos;

    // The choices of the last refresh.
    engine::Ref<engine::RectTransform> CurrentJoystick;
    engine::Ref<engine::Joystick> CurJoystickSelect;
    engine::Ref<engine::RectTransform> CurrentSpeedBtn;
    engine::Ref<engine::HoldButton> CurSpeedBtnSelect;

    void Bind(engine::Binder& bind);
    void OnCreated() override;
    bool WantsUpdate() const override { return false; }

    // The stick that steers now (the fixed one before the first refresh).
    engine::Joystick* JoystickInfo() const;
    void RefreshControllerStatus();
    // As the settings say: floating stick, floating button, swapped sides.
    void Apply(bool dynamicJoystick, bool dynamicBooster, bool swap);
};
