#pragma once
// The golden fish of a golden-fish map: up to three at once, at most one of each
// kind, chosen by the map's weights. The first comes 10 s into play and then one
// every 10 s while fewer than three live; the clock stands still while three
// live. They appear off screen. It lives on the bot spawner's object for one
// match.
#include "data/map_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class GoldenFish;

class GoldenFishController : public engine::Component {
public:
    std::vector<engine::Ref<GoldenFish>> fishes;
    float goldenFishSpawnInterval = 10;
    int maxGoldenFish = 3;
    std::vector<std::string> activeFishes;
    std::vector<float> fishWeights;

    void Init(const MapData& mapData);
    float GetSpawnGoldenFishInterval() const { return 10; }
    void SpawnRandomGoldenFish();
    GoldenFish* CreateFish(const std::string& id);
    glm::vec2 RandomPosition();
    void OnFishKilled(GoldenFish& fish);

    // The live golden fish, for the match dump and the tests.
    int LiveCount() const;
    // Catches so far, and the meat their remains have left.
    int caught = 0;
    int meatDropped = 0;

    void Update() override;

private:
    // Caught fish until they have left their remains.
    std::vector<engine::Ref<GoldenFish>> dying_;
};
