/*
 * Lays out the steering stick and the speed button from three player settings: a floating or fixed
 * stick, a floating or fixed button, and whether the two trade sides. RefreshControllerStatus
 * reads the settings and passes them to Apply, which shows one variant of each control, records it
 * as the current one and moves it to its marker. Other code gets the chosen stick from
 * JoystickInfo.
 */
#include "match/ui/ui_controller_manager.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hold_button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/xml/binder.h"
#include "framework/utils/utils.h"
#include "save/user_data_service.h"

namespace {

// A missing part or marker is skipped, so a view that lacks some of them still gets the rest laid
// out.
void Place(engine::RectTransform* part, engine::RectTransform* placement) {
    if (part && placement) Utils::CopyRectTransform(*part, *placement);
}

engine::RectTransform* RectOf(engine::Object* o) { return o ? o->GetComponent<engine::RectTransform>() : nullptr; }

// A floating button's face is its moving part; a fixed one is its own face.
engine::RectTransform* FaceOf(engine::HoldButton* button) {
    if (!button) return nullptr;
    if (button->floating) {
        // The visual may not have been resolved yet, so it is looked up by name and stored on the
        // button. If the lookup fails the result is null, which Place skips.
        if (!button->visual)
            if (engine::Object* v = button->GetObject().FindDeep(button->visualName))
                button->visual = v->GetComponent<engine::RectTransform>();
        return button->visual.Get();
    }
    return button->GetObject().GetComponent<engine::RectTransform>();
}

}  // namespace

void UIControllerManager::Bind(engine::Binder& bind) {
    bind.Field("DynamicJoystick", DynamicJoystick).Field("FixedJoystick", FixedJoystick);
    bind.Field("RootDynamicJoystick", RootDynamicJoystick).Field("RootFixedJoystick", RootFixedJoystick);
    bind.Field("DynamicSpeedBtn", DynamicSpeedBtn).Field("FixedSpeedBtn", FixedSpeedBtn);
    bind.Field("RootSpeedBtnDynamic", RootSpeedBtnDynamic).Field("RootFixedSpeedBtn", RootFixedSpeedBtn);
    bind.Field("JoystickLocation", JoystickLocation).Field("DefaultJoystickPos", DefaultJoystickPos);
    bind.Field("Speedlocation", Speedlocation).Field("DefaultSpeedPos", DefaultSpeedPos);
}

void UIControllerManager::OnCreated() {
    mCanvas = GetObject().GetComponent<engine::CanvasGroup>();
    if (!mCanvas) mCanvas = GetObject().AddComponent<engine::CanvasGroup>();
}

engine::Joystick* UIControllerManager::JoystickInfo() const {
    // Until Apply has chosen a stick, the fixed one stands in.
    return CurJoystickSelect ? CurJoystickSelect.Get() : FixedJoystick.Get();
}

void UIControllerManager::RefreshControllerStatus() {
    auto service = UserDataService::Instance();
    const UserData* d = service ? service->userData.get() : nullptr;
    // Without a service or user data all three settings are false: fixed stick, fixed button, no
    // swap.
    Apply(d && d->EnableDynamicController, d && d->EnableDynamicBooster, d && d->EnableSwapControllerBooster);
}

void UIControllerManager::Apply(bool dynamicJoystick, bool dynamicBooster, bool swap) {
    if (RootDynamicJoystick) RootDynamicJoystick->SetActive(dynamicJoystick);
    if (RootFixedJoystick) RootFixedJoystick->SetActive(!dynamicJoystick);
    // The selection is set before its moving part is taken from it, and the placing below needs
    // that part. The button follows the same order.
    CurJoystickSelect = dynamicJoystick ? DynamicJoystick : FixedJoystick;
    CurrentJoystick = CurJoystickSelect ? CurJoystickSelect->background : engine::Ref<engine::RectTransform>();

    if (RootSpeedBtnDynamic) RootSpeedBtnDynamic->SetActive(dynamicBooster);
    if (RootFixedSpeedBtn) RootFixedSpeedBtn->SetActive(!dynamicBooster);
    CurSpeedBtnSelect = dynamicBooster ? DynamicSpeedBtn : FixedSpeedBtn;
    CurrentSpeedBtn = FaceOf(CurSpeedBtnSelect.Get());

    // With swap on, the stick takes Speedlocation and the button JoystickLocation, and their areas
    // trade in the same way. The markers are only read here, so applying the same settings twice
    // gives the same layout.
    engine::RectTransform* stickAt = swap ? Speedlocation.Get() : JoystickLocation.Get();
    engine::RectTransform* buttonAt = swap ? JoystickLocation.Get() : Speedlocation.Get();
    engine::RectTransform* stickArea = swap ? DefaultSpeedPos.Get() : DefaultJoystickPos.Get();
    engine::RectTransform* buttonArea = swap ? DefaultJoystickPos.Get() : DefaultSpeedPos.Get();
    Place(CurrentJoystick.Get(), stickAt);
    Place(CurrentSpeedBtn.Get(), buttonAt);
    // Both variants' roots are placed, the hidden one too, while only the selected stick and
    // button have their moving part placed.
    Place(RectOf(RootDynamicJoystick.Get()), stickArea);
    Place(RectOf(RootFixedJoystick.Get()), stickArea);
    Place(RectOf(RootSpeedBtnDynamic.Get()), buttonArea);
    Place(RectOf(RootFixedSpeedBtn.Get()), buttonArea);
}
