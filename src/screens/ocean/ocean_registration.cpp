/*
 * Makes the ocean classes creatable by name from data files, in two registries: view classes go to
 * the static ViewRegistry, scene components to the registry passed in.
 */
#include "screens/ocean/ocean_registration.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/xml/view_registry.h"
#include "screens/ocean/button_relic_control.h"
#include "screens/ocean/chose_ocean_popup.h"
#include "screens/ocean/item_blade_relic.h"
#include "screens/ocean/map_button_count.h"
#include "screens/ocean/ocean_child.h"
#include "screens/ocean/ocean_tutorial.h"
#include "screens/ocean/tutorial_focus.h"

// The strings are the names the files use, so renaming one here means renaming it there.
void RegisterOceanClasses(engine::ComponentRegistry& scene) {
    engine::ViewRegistry::Register<OceanChild>("OceanChild");
    engine::ViewRegistry::Register<ChoseOceanPopup>("ChoseOceanPopup");
    engine::ViewRegistry::Register<OceanTutorial>("OceanTutorial");
    engine::ViewRegistry::Register<ButtonRelicControl>("ButtonRelicControl");
    engine::ViewRegistry::Register<ItemBladeRelic>("ItemBladeRelic");
    engine::ViewRegistry::Register<BladeRelicID>("BladeRelicID");
    scene.Register<MapButtonCount>("MapButtonCount");
    // Read is handed over as well, so that the scroll and bubble attributes reach the component.
    scene.Register<TutorialFocus>("TutorialFocus", TutorialFocus::Read);
}
