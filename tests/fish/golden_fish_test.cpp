// A golden fish is caught once by the player's blade, goes back to its pool, and
// comes back from it live: reuse clears its death.
#include "fish_world.h"

#include "engine/core/object.h"
#include "fish/golden_fish.h"

using testing_fish::FishWorld;

TEST(GoldenFish, CaughtOnceReturnedToItsPoolAndLiveAgainWhenReused) {
    FishWorld w;
    auto* player = w.Spawn<PlayerController>("Player", w.Record("0"), {0, 0});
    auto* golden = w.E().CreateObject("golden")->AddComponent<GoldenFish>();
    int caught = 0;
    golden->OnKilled.Add(golden, [&](GoldenFish&) { ++caught; });

    golden->Init("goldfish", {3, 4}, 10);
    EXPECT_FALSE(golden->IsDead);
    EXPECT_EQ(golden->GetObject().transform.localPosition, glm::vec3(3, 4, 0));
    player->OnCollideGoldenFish(*golden);
    player->OnCollideGoldenFish(*golden);
    EXPECT_EQ(caught, 1) << "a dead golden fish is not caught again";
    EXPECT_TRUE(golden->IsDead);
    EXPECT_EQ(golden->fishState, FishState::Dead);
    w.Seconds(0.3);
    EXPECT_FALSE(golden->GetObject().ActiveSelf()) << "back in its pool a moment after";

    // Taken from the pool again: live, and caught again.
    golden->GetObject().SetActive(true);
    golden->Init("goldfish", {0, 0}, 10);
    EXPECT_FALSE(golden->IsDead);
    EXPECT_TRUE(golden->isInited);
    player->OnCollideGoldenFish(*golden);
    EXPECT_EQ(caught, 2);
}
