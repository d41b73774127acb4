#include "minigames/game1/game1_registration.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/xml/view_registry.h"
#include "framework/utils/field_attributes.h"
#include "minigames/game1/level_controler.h"
#include "minigames/game1/mini_game1_controler.h"
#include "minigames/game1/point_base.h"
#include "minigames/game1/ui_mini_game1.h"

void RegisterMiniGame1Classes(engine::ComponentRegistry& scene) {
    GFramework::RegisterWithFields<PointBase>(scene, "PointBase");
    GFramework::RegisterWithFields<LevelControler>(scene, "LevelControler");
    GFramework::RegisterWithFields<MiniGame1Controler>(scene, "MiniGame1Controler");
    engine::ViewRegistry::Register<UIMiniGame1>("UIMiniGame1");
    engine::ViewRegistry::Register<UITutorialMinigame1>("UITutorialMinigame1");
}
