// Registration of the framework's components.
#include "framework/framework.h"

#include "engine/scene/component_registry.h"
#include "framework/bus/message_bus.h"
#include "framework/components/auto_disable.h"
#include "framework/components/auto_rotate.h"
#include "framework/components/clone_script.h"
#include "framework/components/notification_manager.h"
#include "framework/components/tool_set_deep_layer.h"
#include "framework/singleton/dont_destroy_on_load.h"
#include "framework/singleton/global_data.h"
#include "framework/utils/field_attributes.h"

namespace GFramework {

void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
    registry.Register<GUI::DontDestroyOnLoad>("DontDestroyOnLoad");
    registry.Register<Utils::GlobalData>("GlobalData");
    registry.Register<MessageBus>("MessageBus");
    registry.Register<NotificationManager>("NotificationManager");
    registry.Register<ToolSetDeepLayer>("ToolSetDeepLayer");
    RegisterWithFields<AutoRotate>(registry, "AutoRotate");
    RegisterWithFields<AutoDisable>(registry, "AutoDisable");
    RegisterWithFields<CloneScript>(registry, "CloneScript");
}

}  // namespace GFramework
