/*
 * Supplies two optional parts of the match dump, the endless mode's progress and the golden fish.
 * Each returns nothing when its subject isn't there, and the caller then leaves out the key.
 * Progress comes from the saved user data, the clock length from the driver and the fish from
 * their spawner.
 */
#include "match/match_dump_endless.h"

#include "app/game_mode.h"
#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fish/golden_fish.h"
#include "fish/golden_fish_controller.h"
#include "match/game_play_manager.h"
#include "save/user_data_service.h"

#include <nlohmann/json.hpp>

namespace MatchDumpEndless {

std::optional<std::string> Endless(engine::Engine& engine, const GamePlayManager& driver) {
    auto* service = engine.FindComponent<GameService>();
    // Both endless modes pass; in any other mode the saved endless figures are kept out of the
    // dump.
    if (!service || (service->GameplayMode != GameMode::EndlessOnline && service->GameplayMode != GameMode::EndlessOffline))
        return std::nullopt;
    auto users = UserDataService::instance();
    // The figures below are all read from the loaded save except the clock length, so without one
    // there is no partial result.
    if (!users || !users->userData) return std::nullopt;
    const UserData& doc = *users->userData;
    nlohmann::ordered_json j;
    j["level"] = doc.levelEndless;
    // The match's total length and not the time left, with the fraction cut off.
    j["clockLength"] = static_cast<int>(driver.TotalTimeGamePlay());
    j["points"] = doc.pointEndless;
    j["best"] = doc.pointHighestEndless;
    j["companions"] = doc.listEndlessMiniFish;
    j["revives"] = doc.reviveInEndless;
    j["finished"] = doc.isFinishEndless;
    return j.dump();
}

std::optional<std::string> GoldenFish(engine::Engine& engine) {
    auto* spawner = engine.FindComponent<GoldenFishController>();
    if (!spawner) return std::nullopt;
    nlohmann::ordered_json live = nlohmann::ordered_json::array();
    for (const auto& fish : spawner->fishes) {
        // Empty references are skipped, but a dead fish that still exists is listed with "dead"
        // set.
        if (!fish) continue;
        glm::vec3 p = fish->GetObject().WorldPosition();
        live.push_back({{"id", fish->Id},
                        {"booster", static_cast<int>(fish->boosterType)},
                        {"x", p.x},
                        {"y", p.y},
                        {"dead", fish->IsDead}});
    }
    nlohmann::ordered_json j;
    // An empty array when the spawner has no fish out, which differs from the missing part when
    // there is no spawner.
    j["live"] = live;
    j["spawnIn"] = spawner->goldenFishSpawnInterval;
    j["caught"] = spawner->caught;
    j["meatDropped"] = spawner->meatDropped;
    return j.dump();
}

}  // namespace MatchDumpEndless
