/*
 * Ties the names written in scene and view files to the classes that implement them. Components
 * created inside scene elements go into the registry passed in, while classes that back a view go
 * into the static ViewRegistry. The names are plain strings, so renaming a class here does not
 * rename it in the files that use it.
 */
#include "match/ui/hud_registration.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/xml/view_registry.h"
#include "framework/utils/field_attributes.h"
#include "match/ui/fading_joystick.h"
#include "match/ui/mermaid_guide.h"
#include "match/ui/second_look.h"
#include "match/ui/snow_ball_bar.h"
#include "match/ui/tutorial_change_fish.h"
#include "match/ui/ui_controller_manager.h"
#include "match/ui/ui_endless_begin_controller.h"
#include "match/ui/ui_game_play.h"
#include "match/ui/ui_map_skill_event.h"
#include "match/ui/ui_name.h"
#include "match/ui/ui_player_ranking.h"
#include "match/ui/ui_ranking.h"
#include "match/ui/ui_time_ruins.h"
#include "match/ui/ui_time_skill_blade.h"
#include "match/ui/ui_timeout.h"
#include "match/ui/ui_tutorial.h"
#include "screens/random_player_child.h"

void RegisterHudClasses(engine::ComponentRegistry& scene) {
    // FadingJoystick goes through the field-aware helper because it has a VisitFields, which lists
    // the base joystick's fields and its own PercentFade.
    GFramework::RegisterWithFields<FadingJoystick>(scene, "FadingJoystick");
    scene.Register<MermaidGuide>("MermaidGuide");
    // Read is passed along because SecondLook parses its own attributes and keeps the absent ones
    // unset.
    scene.Register<SecondLook>("SecondLook", SecondLook::Read);
    scene.Register<SnowBallBar>("SnowBallBar");
    scene.Register<SnowPushFace>("SnowPushFace");

    // These calls do not touch the scene argument; the view registry is reached through static
    // functions.
    engine::ViewRegistry::Register<RandomPlayerChild>("RandomPlayerChild");
    engine::ViewRegistry::Register<TutorialChangeFish>("TutorialChangeFish");
    engine::ViewRegistry::Register<UIControllerManager>("UIControllerManager");
    engine::ViewRegistry::Register<UIEndlessBeginController>("UIEndlessBeginController");
    engine::ViewRegistry::Register<UIGamePlay>("UIGamePlay");
    engine::ViewRegistry::Register<UIMapSkillEvent>("UIMapSkillEvent");
    engine::ViewRegistry::Register<UIName>("UIName");
    engine::ViewRegistry::Register<UIPlayerRanking>("UIPlayerRanking");
    engine::ViewRegistry::Register<UIRanking>("UIRanking");
    engine::ViewRegistry::Register<UITimeRuins>("UITimeRuins");
    engine::ViewRegistry::Register<UITimeSkillBlade>("UITimeSkillBlade");
    engine::ViewRegistry::Register<UITimeout>("UITimeout");
    engine::ViewRegistry::Register<UITutorial>("UITutorial");
}
