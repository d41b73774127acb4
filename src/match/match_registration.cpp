/*
 * Makes the match's components known to the scene registry under their names, each with a function
 * that applies the attributes written for it in a scene. Three components have settings to read;
 * the others share a template that reads none. Registration also installs the hook through which
 * the save system asks whether a match is going on.
 */
#include "match/match_registration.h"

#include "engine/core/engine.h"
#include "engine/scene/attribute_reader.h"
#include "engine/scene/component_registry.h"
#include "match/algae_energy.h"
#include "match/camera_controller.h"
#include "match/chest_collect.h"
#include "match/coin_collect.h"
#include "match/coin_gameplay_manager.h"
#include "match/effect_endless_controller.h"
#include "match/effect_wow_controller.h"
#include "match/environment_manager.h"
#include "match/environment_ruins.h"
#include "match/game_play_manager.h"
#include "match/map_ruins_mode.h"
#include "match/map_skill_event_manager.h"
#include "match/sushi_collect.h"
#include "match/time_manager.h"
#include "match/treasure_collect.h"
#include "save/user_data_hooks.h"

#include <functional>
#include <string>

namespace {

// The configure functions share one pattern: a reader is made over the attributes with the
// component's name, each call pairs an attribute name with the field that receives it, and Done
// closes the reading. A new setting needs its line before Done, and renaming an attribute here
// means renaming it in the scenes as well.
void ConfigureArena(EnvironmentManager& env, const engine::Attributes& attributes) {
    engine::AttributeReader read(attributes, "EnvironmentManager");
    read.Float("PaddingLeft", env.PaddingLeft);
    read.Float("PaddingRight", env.PaddingRight);
    read.Float("PaddingTop", env.PaddingTop);
    read.Float("PaddingBottom", env.PaddingBottom);
    read.Done();
}

// The corner is the one two-part value here, so it goes through Vec2; the four safe sides are
// separate floats.
void ConfigureCamera(CameraController& camera, const engine::Attributes& attributes) {
    engine::AttributeReader read(attributes, "CameraController");
    read.Bool("SnapWithBoundEnvironment", camera.SnapWithBoundEnvironment);
    read.Float("SafeTop", camera.SafeTop);
    read.Float("SafeBottom", camera.SafeBottom);
    read.Float("SafeLeft", camera.SafeLeft);
    read.Float("SafeRight", camera.SafeRight);
    read.Vec2("SafeCorner", camera.SafeCorner);
    read.Done();
}

void ConfigureCoin(CoinCollect& coin, const engine::Attributes& attributes) {
    engine::AttributeReader read(attributes, "CoinCollect");
    read.Float("DropSpeed", coin.DropSpeed);
    read.Float("BotPos", coin.BotPos);
    read.Done();
}

// Gives a configure function for a component without settings: it makes the reader and calls Done
// at once, with no attribute asked for. The name is kept as a bare pointer, so it must outlive the
// registry's use of it, as a string literal does. T cannot be deduced from the name, so each call
// spells it out.
template <class T> std::function<void(T&, const engine::Attributes&)> NoSettings(const char* name) {
    return [name](T&, const engine::Attributes& attributes) { engine::AttributeReader(attributes, name).Done(); };
}

}  // namespace

// The first string is the name the registry knows the type by, and the one given to NoSettings is
// for the reader; keep the two the same. A component missing from this list is not registered by
// this function, even if its class is linked in.
void RegisterMatchComponents(engine::ComponentRegistry& registry) {
    registry.Register<AlgaeEnergy>("AlgaeEnergy", NoSettings<AlgaeEnergy>("AlgaeEnergy"));
    registry.Register<CameraController>("CameraController", ConfigureCamera);
    registry.Register<ChestCollect>("ChestCollect", NoSettings<ChestCollect>("ChestCollect"));
    registry.Register<CoinCollect>("CoinCollect", ConfigureCoin);
    registry.Register<CoinGameplayManager>("CoinGameplayManager", NoSettings<CoinGameplayManager>("CoinGameplayManager"));
    registry.Register<EffectEndlessController>("EffectEndlessController",
                                               NoSettings<EffectEndlessController>("EffectEndlessController"));
    registry.Register<EffectWowController>("EffectWowController", NoSettings<EffectWowController>("EffectWowController"));
    registry.Register<EnvironmentManager>("EnvironmentManager", ConfigureArena);
    registry.Register<EnvironmentRuins>("EnvironmentRuins", NoSettings<EnvironmentRuins>("EnvironmentRuins"));
    registry.Register<GamePlayManager>("GamePlayManager", NoSettings<GamePlayManager>("GamePlayManager"));
    registry.Register<Link>("Link", NoSettings<Link>("Link"));
    registry.Register<MapRuinsMode>("MapRuinsMode", NoSettings<MapRuinsMode>("MapRuinsMode"));
    registry.Register<MapSkillEventManager>("MapSkillEventManager", NoSettings<MapSkillEventManager>("MapSkillEventManager"));
    registry.Register<SushiCollect>("SushiCollect", NoSettings<SushiCollect>("SushiCollect"));
    registry.Register<TimeManager>("TimeManager", NoSettings<TimeManager>("TimeManager"));
    registry.Register<TreasureCollect>("TreasureCollect", NoSettings<TreasureCollect>("TreasureCollect"));
    // The saved document's autosave waits while a match driver exists.
    UserDataHooks::gamePlayIsPlaying = [] {
        // HasCurrent is tested first, so that Current is not called while no engine exists. The
        // lambda captures nothing and searches anew at each question, so it holds no pointer to a
        // driver that may be gone.
        return engine::Engine::HasCurrent() && engine::Engine::Current().FindComponent<GamePlayManager>() != nullptr;
    };
}
