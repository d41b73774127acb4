#include "screens/ocean/ocean_registration.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/xml/view_registry.h"
#include "screens/ocean/button_relic_control.h"
#include "screens/ocean/chose_ocean_popup.h"
#include "screens/ocean/map_button_count.h"
#include "screens/ocean/map_ocean.h"
#include "screens/ocean/map_relic_message.h"
#include "screens/ocean/ocean_child.h"
#include "screens/ocean/ocean_tutorial.h"
#include "screens/ocean/tutorial_focus.h"
#include "screens/rating.h"
#include "screens/request_notification_popup.h"
#include "screens/tutorial_coin.h"

void RegisterOceanClasses(engine::ComponentRegistry& scene) {
    engine::ViewRegistry::Register<MapOcean>("MapOcean");
    engine::ViewRegistry::Register<OceanChild>("OceanChild");
    engine::ViewRegistry::Register<ChoseOceanPopup>("ChoseOceanPopup");
    engine::ViewRegistry::Register<OceanTutorial>("OceanTutorial");
    engine::ViewRegistry::Register<ButtonRelicControl>("ButtonRelicControl");
    engine::ViewRegistry::Register<MapRelicMessage>("MapRelicMessage");
    engine::ViewRegistry::Register<Rating>("Rating");
    engine::ViewRegistry::Register<RequestNotificationPopup>("RequestNotificationPopup");
    engine::ViewRegistry::Register<TutorialCoin>("TutorialCoin");
    scene.Register<MapButtonCount>("MapButtonCount");
    scene.Register<TutorialFocus>("TutorialFocus", TutorialFocus::Read);
}
