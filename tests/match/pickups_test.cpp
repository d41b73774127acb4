// Pickups and the coin spawner: one take per pickup, barriers make pickups
// uncatchable, coins sink until taken or gone (freeing their place under the cap),
// and the spawner's clocks, caps and modes.
#include "driver_fixture.h"

#include "app/game_mode.h"
#include "app/registration.h"
#include "data/game_pool_manager.h"
#include "engine/physics/circle_collider2d.h"
#include "match/coin_collect.h"
#include "match/coin_gameplay_manager.h"
#include "match/environment_manager.h"
#include "match/game_play_manager.h"
#include "match/arena/arena_templates.h"

#include <tuple>
#include "../support/saved_document_access.h"

namespace {

// A small arena with real pools, a driver and a coin spawner, on which the tests place pickups by
// hand or let the clocks run.
class PickupTest : public testing_match::DriverFixture {
protected:
    PickupTest() {
        pools = e.CreateObject("GamePoolManager")->AddComponent<GamePoolManager>();
        // The classes are registered before the pools are added, since the pooled templates are
        // built from them.
        bladefin::RegisterGameClasses();  // the pickups are templates of scene components
        pools->Registry().AddPool("coincollect", "coincollect", 2);
        pools->Registry().AddPool("chestcollect", "chestcollect", 1);
        engine::Object* arena = e.CreateObject("Arena");
        // Four named children mark the edges, 20 to each side and 55 up and down; they must exist
        // before the grid is built.
        for (auto [name, x, y] : {std::tuple{"Left", -20.0f, 0.0f}, {"Right", 20.0f, 0.0f}, {"Bottom", 0.0f, -55.0f},
                                  {"Top", 0.0f, 55.0f}})
            e.CreateObject(name, arena)->transform.localPosition = {x, y, 0};
        arena->AddComponent<EnvironmentManager>()->BuildGrid({});
        driver = e.CreateObject("GamePlayManager")->AddComponent<GamePlayManager>();
        spawner = e.CreateObject("Coins")->AddComponent<CoinGameplayManager>();
        driver->CoinManager = spawner;
        Frame();
    }
    // Counts active children only, so coins that are switched off are left out even if they still
    // hang under the spawner.
    int CoinsOut() const {
        int n = 0;
        for (const auto& child : spawner->GetObject().Children()) n += child->ActiveSelf() ? 1 : 0;
        return n;
    }

    GamePoolManager* pools = nullptr;
    GamePlayManager* driver = nullptr;
    CoinGameplayManager* spawner = nullptr;
};

}  // namespace

TEST_F(PickupTest, APickupIsTakenOnceAndABarrierMakesItUncatchableUntilItLeaves) {
    engine::Object* o = pools->GetEffectPooledObject("coincollect", true);
    ASSERT_NE(o, nullptr);
    auto* coin = o->GetComponent<CoinCollect>();
    coin->InitCoin({0, 0});
    EXPECT_TRUE(coin->CanCatch());

    engine::Object* rock = e.CreateObject("Rock");
    rock->tag = "Barrier";
    auto* barrier = rock->AddComponent<engine::CircleCollider2D>();
    // The trigger handlers are called directly, so no physics step is needed to touch or leave the
    // barrier.
    coin->OnTriggerEnter2D(*barrier);
    EXPECT_FALSE(coin->CanCatch());
    coin->OnTriggerExit2D(*barrier);
    EXPECT_TRUE(coin->CanCatch());

    // This coin did not come from the spawner, so its place is counted by hand. A second Catch
    // that freed a place again would leave -1.
    spawner->CoinCount = 1;
    coin->Catch();
    coin->Catch();
    EXPECT_FALSE(o->ActiveSelf()) << "back in its pool";
    EXPECT_EQ(spawner->CoinCount, 0) << "one take, one place freed";
}

TEST_F(PickupTest, ACoinInsideABarrierStillSinksAndFreesItsPlace) {
    engine::Object* o = pools->GetEffectPooledObject("coincollect", true);
    o->SetParent(&spawner->GetObject());  // out of the pool, into the arena
    auto* coin = o->GetComponent<CoinCollect>();
    coin->InitCoin({3, 0});
    float start = o->transform.localPosition.y;
    EXPECT_GE(start, 50);
    EXPECT_LE(start, 54);
    coin->IsDestroy = true;  // as while touching a barrier
    spawner->CoinCount = 1;
    coin->DropSpeed = 30;
    Seconds(1);
    EXPECT_NEAR(o->transform.localPosition.y, start - 30, 0.6);
    // Five seconds at 30 units a second make 150 units, so even a coin from height 54 ends far
    // below the bottom edge at -55.
    Seconds(4);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(spawner->CoinCount, 0);
}

TEST_F(PickupTest, CoinsComeEveryTwoSecondsUpToTheCapOnlyWhileThePlayerSeesNoAds) {
    service->GameplayMode = GameMode::Offline;
    spawner->Init();
    driver->timeGamePlay = 1000;  // no time-up in this test
    driver->CurState(GameState::Playing);
    Seconds(4);
    EXPECT_EQ(spawner->CoinCount, 0) << "an offline player who sees adverts gets no coins";

    EditDocument(*users).IsNoAds = true;
    spawner->Init();
    // The cap is lowered after Init, because Init sets the cap itself and would overwrite the 3.
    spawner->MaxCoinAtTime = 3;
    Seconds(1.9);
    EXPECT_EQ(spawner->CoinCount, 0);
    Seconds(0.2);
    EXPECT_EQ(spawner->CoinCount, 1) << "the first coin as the first delay runs out";
    Seconds(2);
    EXPECT_EQ(spawner->CoinCount, 2);
    // The pause comes at 4.1 seconds, with the third coin due at 6. Six seconds of running clocks
    // would have brought it.
    driver->CurState(GameState::Pausing);
    Seconds(6);
    EXPECT_EQ(spawner->CoinCount, 2) << "paused play freezes the clocks";
    driver->CurState(GameState::Playing);
    // Ten seconds are enough for five more coins, yet the cap leaves room for one.
    Seconds(10);
    EXPECT_EQ(spawner->CoinCount, 3) << "held at the cap";
    EXPECT_EQ(CoinsOut() >= 2, true) << "the pool grows past its first two";
}

TEST_F(PickupTest, ModesPresentedAsOnlineSpawnCoinsForEveryone) {
    service->GameplayMode = GameMode::Online;
    spawner->Init();
    EXPECT_EQ(spawner->MaxCoinAtTime, 25);
    EXPECT_EQ(spawner->MaxChestAtTime, 5);
    // The same spawner goes from a cap of 25 to 0, so Init must also clear what an earlier mode
    // has set.
    service->GameplayMode = GameMode::EndlessOffline;
    spawner->Init();
    EXPECT_EQ(spawner->MaxCoinAtTime, 0);
}
