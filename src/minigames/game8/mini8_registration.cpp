/*
 * Makes the mini game's classes known by name: components go into the registry passed in, views
 * into the static ViewRegistry. A class added to the game needs its line here to be found under
 * its name.
 */
#include "minigames/game8/mini8_registration.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/xml/view_registry.h"
#include "framework/utils/field_attributes.h"
#include "minigames/game8/mini8.h"

void RegisterMiniGame8(engine::ComponentRegistry& registry) {
    GFramework::RegisterWithFields<Mini8Manager>(registry, "Mini8Manager");
    GFramework::RegisterWithFields<Mini8LevelControler>(registry, "Mini8LevelControler");
    GFramework::RegisterWithFields<Mini8BaldeManager>(registry, "Mini8BaldeManager");
    GFramework::RegisterWithFields<Mini8Bubble>(registry, "Mini8Bubble");
    GFramework::RegisterWithFields<Mini8SubBubble>(registry, "Mini8SubBubble");
    GFramework::RegisterWithFields<Mini8BotControler>(registry, "Mini8BotControler");
    GFramework::RegisterWithFields<Mini8PlayerControl>(registry, "Mini8PlayerControl");
    GFramework::RegisterWithFields<Mini8DotPools>(registry, "Mini8DotPools");
    GFramework::RegisterWithFields<Mini8DottedLine>(registry, "Mini8DottedLine");
    // These two are registered without RegisterWithFields, unlike the components above.
    registry.Register<Mini8CameraControl>("Mini8CameraControl");
    registry.Register<Mini8InputManager>("Mini8InputManager");
    // Views don't use the registry argument.
    engine::ViewRegistry::Register<Mini8UIControler>("Mini8UIControler");
    engine::ViewRegistry::Register<Mini8Tutorial>("Mini8Tutorial");
}
