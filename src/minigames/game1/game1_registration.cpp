/*
 * Makes the puzzle's classes and pieces buildable by name. Components go to the given scene
 * registry, views to the view registry, and world pieces to the shared template catalogue as
 * functions that build them on request.
 */
#include "minigames/game1/game1_registration.h"

#include "data/game_pool_manager.h"
#include "data/template_catalog.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object_templates.h"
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
    // The puzzle's pieces stand in the catalogue of world templates beside the arena's.
    for (const char* name : {"mg1Pad", "mg1PadPower", "mg1PadBoss", "mg1Corner", "mg1PathDot", "mg1GuardHolder", "mg1Charm",
                             "mg1Tube", "mg1RescueBubble"})
        GamePoolManager::Templates().Register(name, [piece = std::string(name)](engine::Object& parent) {
            // Runs when a piece is asked for, not at registration, so the engine and its content
            // folder come from the parent given then. piece is an owned copy of the name, which
            // keeps the stored function independent of the loop variable.
            engine::Engine& e = parent.GetEngine();
            return engine::ObjectTemplates::Of(e.ContentDir()).Instantiate(e, piece, &parent);
        });
}
