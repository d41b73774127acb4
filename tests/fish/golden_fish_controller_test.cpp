// The golden fish's spawner on the match's own pools and models: the first one
// 10 s into play, one every 10 s after, each of a kind not already swimming, no
// more than three, the clock standing still while three swim; and the models
// carry the boon of their kind and swim straight on.
#include "fish_world.h"

#include "engine/core/object.h"
#include "fish/golden_fish.h"
#include "fish/golden_fish_controller.h"

#include <set>
#include <string>

using testing_fish::FishWorld;

namespace {

MapData GoldenMap(std::vector<std::string> ids) {
    MapData map;
    map.Id = "halloween";
    map.MapMode = MapMode::GoldenFish;
    for (const std::string& id : ids) map.GoldenFishList.push_back({id, 10});
    return map;
}

std::set<std::string> LiveKinds(const GoldenFishController& c) {
    std::set<std::string> kinds;
    for (const auto& f : c.fishes)
        if (f && !f->IsDead) kinds.insert(f->Id);
    return kinds;
}

}  // namespace

TEST(GoldenFishController, SpawnsOneOfEachKindEveryTenSecondsUpToThree) {
    FishWorld w;
    auto* c = w.E().CreateObject("Spawner")->AddComponent<GoldenFishController>();
    c->Init(GoldenMap({"goldenshield", "goldenrush", "goldenblade"}));
    w.match.state = GameState::Ready;
    w.Seconds(15);
    EXPECT_EQ(c->LiveCount(), 0) << "the clock runs only in play";
    w.match.state = GameState::Playing;
    w.Seconds(9.9);
    EXPECT_EQ(c->LiveCount(), 0);
    w.Seconds(0.2);
    ASSERT_EQ(c->LiveCount(), 1);
    w.Seconds(20);
    EXPECT_EQ(c->LiveCount(), 3);
    EXPECT_EQ(LiveKinds(*c).size(), 3u) << "one of each kind";
    w.Seconds(25);
    EXPECT_EQ(c->LiveCount(), 3);
    EXPECT_FLOAT_EQ(c->goldenFishSpawnInterval, 10) << "the clock stands still while three swim";

    // One caught: the next comes 10 s later, of the kind that was caught.
    GoldenFish* caught = c->fishes.front().Get();
    std::string kind = caught->Id;
    caught->Killed();
    EXPECT_EQ(c->caught, 1);
    EXPECT_EQ(c->LiveCount(), 2);
    w.Seconds(9.8);
    EXPECT_EQ(c->LiveCount(), 2);
    w.Seconds(0.4);
    EXPECT_EQ(c->LiveCount(), 3);
    EXPECT_EQ(LiveKinds(*c).count(kind), 1u);
    // Golden fish keep coming after the match's state becomes End.
    w.match.state = GameState::End;
    c->fishes.front()->Killed();
    w.Seconds(10.2);
    EXPECT_EQ(c->LiveCount(), 3);
}

TEST(GoldenFishController, TwoKindsListedNeverMakeMoreThanTwo) {
    FishWorld w;
    auto* c = w.E().CreateObject("Spawner")->AddComponent<GoldenFishController>();
    c->Init(GoldenMap({"goldenrush", "goldenblade"}));
    w.match.state = GameState::Playing;
    w.Seconds(60);
    EXPECT_EQ(c->LiveCount(), 2);
    EXPECT_EQ(LiveKinds(*c), (std::set<std::string>{"goldenrush", "goldenblade"}));
}

TEST(GoldenFishController, EachModelCarriesTheBoonOfItsKindAndSwimsStraightOn) {
    FishWorld w;
    struct Case {
        const char* id;
        GoldenFish::GoldenFishBooster booster;
    };
    for (Case k : {Case{"goldenshield", GoldenFish::GoldenFishBooster::Immortal10s},
                   Case{"goldenrush", GoldenFish::GoldenFishBooster::X2SpeedAndEnergy10s},
                   Case{"goldenblade", GoldenFish::GoldenFishBooster::IncreaseBlade50Percent10s}}) {
        SCOPED_TRACE(k.id);
        auto* c = w.E().CreateObject("Spawner")->AddComponent<GoldenFishController>();
        c->Init(GoldenMap({k.id}));
        GoldenFish* fish = c->CreateFish(k.id);
        ASSERT_NE(fish, nullptr);
        EXPECT_EQ(fish->boosterType, k.booster);
        EXPECT_TRUE(fish->animator) << "its body's rig plays its states";
        fish->Move({1, 0}, 270.0f);
        glm::vec3 before = fish->GetObject().transform.localPosition;
        w.Seconds(1);
        glm::vec3 after = fish->GetObject().transform.localPosition;
        EXPECT_NEAR(after.x - before.x, 10, 0.5) << "10 units a second";
        EXPECT_NEAR(after.y, before.y, 0.01);
    }
    EXPECT_EQ(w.pools->GetGoldenFishPooledObject("nosuchfish", false), nullptr);
}
