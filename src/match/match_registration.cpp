#include "match/match_registration.h"

#include "engine/core/engine.h"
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
#include "match/sushi_collect.h"
#include "match/time_manager.h"
#include "match/treasure_collect.h"
#include "save/user_data_hooks.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace {

float Number(const std::string& owner, const std::string& key, const std::string& value) {
    try {
        std::size_t used = 0;
        float f = std::stof(value, &used);
        if (used == value.size()) return f;
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(owner + " " + key + ": '" + value + "' is not a number");
}

bool Flag(const std::string& owner, const std::string& key, const std::string& value) {
    if (value == "true") return true;
    if (value == "false") return false;
    throw std::invalid_argument(owner + " " + key + ": '" + value + "' is not true or false");
}

[[noreturn]] void Unknown(const std::string& owner, const std::string& key) {
    throw std::invalid_argument(owner + " has no setting '" + key + "'");
}

void ConfigureArena(EnvironmentManager& env, const engine::Attributes& attributes) {
    for (const auto& [key, value] : attributes) {
        if (key == "PaddingLeft") env.PaddingLeft = Number("EnvironmentManager", key, value);
        else if (key == "PaddingRight") env.PaddingRight = Number("EnvironmentManager", key, value);
        else if (key == "PaddingTop") env.PaddingTop = Number("EnvironmentManager", key, value);
        else if (key == "PaddingBottom") env.PaddingBottom = Number("EnvironmentManager", key, value);
        else Unknown("EnvironmentManager", key);
    }
}

void ConfigureCamera(CameraController& camera, const engine::Attributes& attributes) {
    for (const auto& [key, value] : attributes) {
        if (key == "SnapWithBoundEnvironment") camera.SnapWithBoundEnvironment = Flag("CameraController", key, value);
        else Unknown("CameraController", key);
    }
}

void ConfigureCoin(CoinCollect& coin, const engine::Attributes& attributes) {
    for (const auto& [key, value] : attributes) {
        if (key == "DropSpeed") coin.DropSpeed = Number("CoinCollect", key, value);
        else if (key == "BotPos") coin.BotPos = Number("CoinCollect", key, value);
        else Unknown("CoinCollect", key);
    }
}

template <class T> std::function<void(T&, const engine::Attributes&)> NoSettings(const char* name) {
    return [name](T&, const engine::Attributes& attributes) {
        if (!attributes.empty()) Unknown(name, attributes.begin()->first);
    };
}

}  // namespace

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
    registry.Register<SushiCollect>("SushiCollect", NoSettings<SushiCollect>("SushiCollect"));
    registry.Register<TimeManager>("TimeManager", NoSettings<TimeManager>("TimeManager"));
    registry.Register<TreasureCollect>("TreasureCollect", NoSettings<TreasureCollect>("TreasureCollect"));
    // The saved document's autosave waits while a match driver exists.
    UserDataHooks::gamePlayIsPlaying = [] {
        return engine::Engine::HasCurrent() && engine::Engine::Current().FindComponent<GamePlayManager>() != nullptr;
    };
}
