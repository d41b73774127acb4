/*
 * Ties the mini game's classes to the names they are created by: components go into the registry
 * passed in, views into the static ViewRegistry.
 */
#include "minigames/game3/mini3_registration.h"

#include "engine/scene/attribute_reader.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/xml/view_registry.h"
#include "framework/utils/field_attributes.h"
#include "minigames/game3/mini3.h"

void RegisterMiniGame3(engine::ComponentRegistry& registry) {
    // The quoted name is the key; changing it breaks the scenes that use the old one.
    GFramework::RegisterWithFields<Mini3Manager>(registry, "Mini3Manager");
    GFramework::RegisterWithFields<Mini3LineDrawer>(registry, "Mini3LineDrawer");
    GFramework::RegisterWithFields<Mini3LevelControl>(registry, "Mini3LevelControl");
    GFramework::RegisterWithFields<Mini3DoorControl>(registry, "Mini3DoorControl");
    GFramework::RegisterWithFields<BotInfor>(registry, "BotInfor");
    GFramework::RegisterWithFields<Mini3BotManager>(registry, "Mini3BotManager");
    GFramework::RegisterWithFields<Mini3BotControl>(registry, "Mini3BotControl");
    GFramework::RegisterWithFields<Mini3PlayerControl>(registry, "Mini3PlayerControl");
    GFramework::RegisterWithFields<Mini3Collectable>(registry, "Mini3Collectable");
    // These three are registered by name alone, with no attributes read here.
    registry.Register<Mini3BossBody>("Mini3BossBody");
    registry.Register<Mini3NemoAnimCallback>("Mini3NemoAnimCallback");
    registry.Register<Mini3Line>("Mini3Line");
    // Uses its own reader instead of a field list and takes just the attributes that Renderer
    // reads. Done comes after the reading.
    registry.Register<Mini3LineRenderer>("Mini3LineRenderer", [](Mini3LineRenderer& r, const engine::Attributes& a) {
        engine::AttributeReader read(a, "Mini3LineRenderer");
        read.Renderer(r);
        read.Done();
    });
    engine::ViewRegistry::Register<Mini3UIControl>("Mini3UIControl");
    engine::ViewRegistry::Register<Mini3Tutorial>("Mini3Tutorial");
}
