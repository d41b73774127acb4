/*
 * Makes the mini game's classes creatable by name, with scene components going to the registry
 * passed in and views to the static ViewRegistry.
 */
#include "minigames/game2/mini2_registration.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/xml/view_registry.h"
#include "framework/utils/field_attributes.h"
#include "minigames/game2/mini2.h"

void RegisterMiniGame2(engine::ComponentRegistry& registry) {
    GFramework::RegisterWithFields<MiniGame2Manager>(registry, "MiniGame2Manager");
    GFramework::RegisterWithFields<MiniGame2LevelControl>(registry, "MiniGame2LevelControl");
    GFramework::RegisterWithFields<MiniGame2Shape>(registry, "MiniGame2Shape");
    GFramework::RegisterWithFields<MiniGame2BotControl>(registry, "MiniGame2BotControl");
    // Registered plainly because this class declares no ENGINE_FIELDS table, unlike the four
    // above.
    registry.Register<MiniGame2PlayerControl>("MiniGame2PlayerControl");
    engine::ViewRegistry::Register<UiMiniGame2>("UiMiniGame2");
    engine::ViewRegistry::Register<MiniGame2Tutorial>("MiniGame2Tutorial");
}
