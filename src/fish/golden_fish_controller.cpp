/*
 * Keeps a match supplied with golden fish, up to a maximum. Init copies the map's ids and weights;
 * Update clears out finished fish, runs the spawn clock and asks for a new fish when it runs out.
 * A spawn draws among the kinds not yet live, takes a model from the pool and subscribes to its
 * death. A catch moves the fish from fishes to dying_, where it waits until its meat can be
 * counted.
 */
#include "fish/golden_fish_controller.h"

#include "data/game_pool_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fish/fish_match.h"
#include "fish/fish_services.h"
#include "fish/golden_fish.h"
#include "framework/utils/random_helper.h"
#include "match/environment_manager.h"  // layering: golden fish appear in the arena, off screen

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace {

// Units per second: GoldenFish multiplies it by a unit direction and the frame time.
constexpr float kGoldenFishSpeed = 10;

}  // namespace

// The two lists run in parallel: a weight belongs to the id at the same index.
void GoldenFishController::Init(const MapData& mapData) {
    activeFishes.clear();
    fishWeights.clear();
    for (const GoldenFishData& golden : mapData.GoldenFishList) {
        activeFishes.push_back(golden.Id);
        fishWeights.push_back(golden.Weight);
    }
    goldenFishSpawnInterval = GetSpawnGoldenFishInterval();
}

// Counts references that still resolve, so a destroyed fish is left out even before Update removes
// it.
int GoldenFishController::LiveCount() const {
    return static_cast<int>(std::count_if(fishes.begin(), fishes.end(), [](const auto& f) { return f.Get(); }));
}

void GoldenFishController::Update() {
    // A pooled fish destroyed with the arena drops out of the list.
    std::erase_if(fishes, [](const engine::Ref<GoldenFish>& f) { return !f; });
    // An inactive object is the sign that the remains have been dropped and lastDrop is final. A
    // fish destroyed before that leaves the list uncounted.
    std::erase_if(dying_, [this](const engine::Ref<GoldenFish>& f) {
        if (f && f->GetObject().ActiveSelf()) return false;
        if (f) meatDropped += f->lastDrop;
        return true;
    });
    GameState state = FishMatch::Current().State();
    if (state != GameState::Playing && state != GameState::End) return;
    // Returning before the countdown is what holds the clock. The spawn that fills the last place
    // has just reset it to 10, so the next fish comes a full 10 s after a place is free.
    if (static_cast<int>(fishes.size()) >= maxGoldenFish) return;
    if (goldenFishSpawnInterval <= 0) return;
    goldenFishSpawnInterval -= static_cast<float>(GetEngine().Time().deltaTime);
    if (goldenFishSpawnInterval <= 0) {
        SpawnRandomGoldenFish();
        // Restarts even if nothing was spawned, so a failed attempt waits a whole interval instead
        // of repeating every frame.
        goldenFishSpawnInterval = GetSpawnGoldenFishInterval();
    }
}

void GoldenFishController::SpawnRandomGoldenFish() {
    if (activeFishes.empty()) return;
    // Works on copies, because the live kinds are struck out below and the map's lists must stay
    // whole for later draws.
    std::vector<std::string> ids = activeFishes;
    std::vector<float> weights = fishWeights;
    weights.resize(ids.size(), 0);
    for (const auto& live : fishes) {
        if (!live) continue;
        auto it = std::find(ids.begin(), ids.end(), live->Id);
        if (it == ids.end()) continue;
        // The weight goes first, while the iterator still gives the index; erasing from ids
        // invalidates it. Ids A, B, C with weights 5, 3, 2 and B live leave A and C with 5 and 2.
        weights.erase(weights.begin() + (it - ids.begin()));
        ids.erase(it);
    }
    if (ids.empty()) return;
    std::string id = RandomHelper::WeightedChoice(ids, weights);
    if (!id.empty())
        if (GoldenFish* fish = CreateFish(id)) fishes.emplace_back(fish);
    engine::Log::Info("SpawnRandomGoldenFish: {} in: {} weights: {}", id, fmt::join(activeFishes, ", "),
                      fmt::join(fishWeights, ", "));
}

GoldenFish* GoldenFishController::CreateFish(const std::string& id) {
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* model = pools ? pools->GetGoldenFishPooledObject(id, false) : nullptr;
    if (!model) return nullptr;
    auto* fish = model->GetComponent<GoldenFish>();
    if (!fish) {
        engine::Log::Error("golden fish model {} has no GoldenFish", model->name);
        // The model was already taken from the pool, so it is handed back before giving up.
        FishServices::ReturnToPool(*model);
        return nullptr;
    }
    model->SetActive(true);
    model->SetParent(&GetObject());
    fish->Init(id, RandomPosition(), kGoldenFishSpeed);
    // A fish reused without having been caught still carries its old subscription; left in place,
    // one catch would be reported twice.
    if (fish->spawnerBinding) fish->OnKilled.Remove(fish->spawnerBinding);
    fish->spawnerBinding = fish->OnKilled.Add(this, [this](GoldenFish& killed) { OnFishKilled(killed); });
    return fish;
}

glm::vec2 GoldenFishController::RandomPosition() {
    EnvironmentManager* arena = EnvironmentManager::GetInstance(false).Get();
    return arena ? arena->RandomPointNotInCamera() : glm::vec2{0, 0};
}

// Frees the fish's place and its kind at once, before its remains appear. Clearing lastDrop keeps
// the count of an earlier life from being added again.
void GoldenFishController::OnFishKilled(GoldenFish& fish) {
    if (fish.spawnerBinding) fish.OnKilled.Remove(fish.spawnerBinding);
    fish.spawnerBinding = 0;
    fish.lastDrop = 0;
    ++caught;
    dying_.emplace_back(&fish);
    std::erase_if(fishes, [&fish](const engine::Ref<GoldenFish>& f) { return !f || f.Get() == &fish; });
}
