// Registration of the framework's components.
#include "framework/framework.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/button_key.h"
#include "engine/ui/hold_button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "framework/bus/message_bus.h"
#include "framework/components/auto_disable.h"
#include "framework/components/auto_rotate.h"
#include "framework/components/clone_script.h"
#include "framework/components/desktop_only.h"
#include "framework/components/detect_notch_screen.h"
#include "framework/components/effect_button_ctrl2.h"
#include "framework/components/notification_manager.h"
#include "framework/components/scene_view.h"
#include "framework/components/state_switcher.h"
#include "framework/components/tool_set_deep_layer.h"
#include "framework/singleton/dont_destroy_on_load.h"
#include "framework/singleton/global_data.h"
#include "framework/utils/field_attributes.h"

namespace GFramework {

// Ties the element names that scene files use to component types. Those whose attributes fill
// fields go through RegisterWithFields and plain ones through Register, while SceneView and
// EffectButtonCtrl2 need a setup function of their own. The strings are what content is written
// with, so renaming one breaks the files that use it.
void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
    registry.Register<GUI::DontDestroyOnLoad>("DontDestroyOnLoad");
    registry.Register<Utils::GlobalData>("GlobalData");
    registry.Register<MessageBus>("MessageBus");
    registry.Register<NotificationManager>("NotificationManager");
    registry.Register<ToolSetDeepLayer>("ToolSetDeepLayer");
    RegisterWithFields<AutoRotate>(registry, "AutoRotate");
    RegisterWithFields<AutoDisable>(registry, "AutoDisable");
    RegisterWithFields<CloneScript>(registry, "CloneScript");
    registry.Register<DesktopOnly>("DesktopOnly");
    RegisterWithFields<DetectNotchScreen>(registry, "DetectNotchScreen");
    RegisterWithFields<StateSwitcher>(registry, "StateSwitcher");
    // SceneView registers itself because its setup also builds the view and must reject the
    // element when that fails.
    SceneView::Register(registry);
    // The engine's input widgets, written inside the element they act on.
    RegisterWithFields<engine::ButtonKey>(registry, "ButtonKey");
    RegisterWithFields<engine::HoldButton>(registry, "HoldButton");
    RegisterWithFields<engine::Joystick>(registry, "Joystick");
    RegisterWithFields<engine::ScrollRect>(registry, "ScrollRect");
    RegisterWithFields<engine::RecyclingGrid>(registry, "RecyclingGrid");
    registry.Register<engine::RectMask>("RectMask");
    // Its resting-scale choice is a record of its own, written "scaleOption.<field>".
    registry.Register<EffectButtonCtrl2>("EffectButtonCtrl2", [](EffectButtonCtrl2& c, const engine::Attributes& a) {
        // The attributes are split in two because each record accepts its own field names:
        // scaleOption.useFixedValue reaches the option as useFixedValue, while duration stays with
        // the component.
        const std::string prefix = "scaleOption.";
        engine::Attributes own, option;
        for (auto& [key, value] : a) {
            // Searching back from position 0 can match only at the start of the key, so a key with
            // the prefix further in stays with the component.
            if (key.rfind(prefix, 0) == 0)
                option[key.substr(prefix.size())] = value;
            else
                own[key] = value;
        }
        // Both records are applied before anything is thrown, so one exception carries the
        // problems of the two.
        std::string problems = ApplyFieldAttributes(c, own, "EffectButtonCtrl2");
        std::string more = ApplyFieldAttributes(c.scaleOption, option, "EffectButtonCtrl2's scaleOption");
        // The separator is added only when both have problems.
        if (!more.empty()) problems += problems.empty() ? more : "; " + more;
        // Only fields are set here; the component's Init reads scaleOption later, on the first
        // frame or an earlier press.
        if (!problems.empty()) throw std::invalid_argument(problems);
    });
}

}  // namespace GFramework
