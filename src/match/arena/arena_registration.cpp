#include "match/arena/arena_registration.h"

#include "engine/ui/xml/value_parsing.h"
#include "framework/utils/field_attributes.h"
#include "match/arena/envir_element.h"
#include "match/arena/envir_moving.h"
#include "match/arena/envir_parallax.h"
#include "match/arena/moving_fish_bg.h"
#include "match/arena/parallax_map.h"
#include "match/arena/pooled_effect.h"
#include "match/algae_energy.h"
#include "match/chest_collect.h"
#include "match/coin_collect.h"
#include "match/environment_manager.h"
#include "match/sushi_collect.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

// The arena manager's paddings, as the map scenes write them.
void ReadArenaPaddings(EnvironmentManager& arena, const engine::Attributes& attributes) {
    for (auto& [key, text] : attributes) {
        float* target = key == "PaddingLeft"     ? &arena.PaddingLeft
                        : key == "PaddingRight"  ? &arena.PaddingRight
                        : key == "PaddingTop"    ? &arena.PaddingTop
                        : key == "PaddingBottom" ? &arena.PaddingBottom
                                                 : nullptr;
        if (!target) throw std::invalid_argument(fmt::format("EnvironmentManager has no setting '{}'", key));
        auto value = engine::ParseFloat(text);
        if (!value) throw std::invalid_argument(fmt::format("{}=\"{}\" is not a number", key, text));
        *target = *value;
    }
}

void ReadCoin(CoinCollect& coin, const engine::Attributes& attributes) {
    for (auto& [key, text] : attributes) {
        float* target = key == "DropSpeed" ? &coin.DropSpeed : key == "BotPos" ? &coin.BotPos : nullptr;
        if (!target) throw std::invalid_argument(fmt::format("CoinCollect has no setting '{}'", key));
        auto value = engine::ParseFloat(text);
        if (!value) throw std::invalid_argument(fmt::format("{}=\"{}\" is not a number", key, text));
        *target = *value;
    }
}

template <class T> void NoSettings(T&, const engine::Attributes& attributes) {
    if (!attributes.empty()) throw std::invalid_argument(fmt::format("no setting '{}'", attributes.begin()->first));
}

}  // namespace

void RegisterArenaComponents(engine::ComponentRegistry& registry) {
    GFramework::RegisterWithFields<EnvirElement>(registry, "EnvirElement");
    GFramework::RegisterWithFields<EnvirParallax>(registry, "EnvirParallax");
    GFramework::RegisterWithFields<EnvirMoving>(registry, "EnvirMoving");
    GFramework::RegisterWithFields<MovingFishBG>(registry, "MovingFishBG");
    GFramework::RegisterWithFields<ParallaxMap>(registry, "ParallaxMap");
    GFramework::RegisterWithFields<PooledEffect>(registry, "PooledEffect");
    // The arena manager, when the match has not registered it with its own reader.
    if (!registry.Has("EnvironmentManager")) registry.Register<EnvironmentManager>("EnvironmentManager", ReadArenaPaddings);
    // The pickups, for the object templates that make them.
    registry.Register<AlgaeEnergy>("AlgaeEnergy", NoSettings<AlgaeEnergy>);
    registry.Register<ChestCollect>("ChestCollect", NoSettings<ChestCollect>);
    registry.Register<CoinCollect>("CoinCollect", ReadCoin);
    registry.Register<SushiCollect>("SushiCollect", NoSettings<SushiCollect>);
}
