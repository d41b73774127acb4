/*
 * Runs two independent spawn clocks, one for coins and one for chests. Init loads delays,
 * intervals and caps from the gameplay config and has to come first; Update then ticks the clocks
 * while the state is Playing, and a clock that fires makes one spawn attempt. A spawn takes an
 * object from the effect pool, parents it here, places it and activates it.
 */
#include "match/coin_gameplay_manager.h"

#include "app/game_mode.h"
#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "data/game_pool_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "match/chest_collect.h"
#include "match/coin_collect.h"
#include "match/environment_manager.h"
#include "save/user_data_service.h"

namespace {

// One spawn clock: the first delay runs out, then the interval repeats.
bool Tick(float& delay, float& interval, float restart, float dt) {
    // The interval also loses dt in the frame the delay ends. As Init sets it to 0, the first
    // attempt comes in that same frame: a delay of 0.05 at dt 0.02 fires on the third frame.
    if (delay > 0) {
        delay -= dt;
        if (delay > 0) return false;
        delay = 0;
    }
    interval -= dt;
    if (interval >= 0) return false;
    interval = restart;
    return true;
}

glm::vec2 RandomArenaPoint() {
    auto env = EnvironmentManager::instance();
    // Without an environment manager the point is the origin.
    return env ? env->RandomPoint() : glm::vec2(0, 0);
}

}  // namespace

void CoinGameplayManager::Init() {
    const GamePlayConfig& tuning = *GameConfigManager::Instance()->GamePlayConfig;
    DelayCoinInit = tuning.DelayCoinInit;
    DelayChestInit = tuning.DelayChestInit;
    IntervalCoinInit = tuning.IntervalCoinInit;
    IntervalChestInit = tuning.IntervalChestInit;
    MaxCoinAtTime = tuning.MaxCoinInit;
    MaxChestAtTime = tuning.MaxChestInit;
    CurIntervalCoin = 0;
    CurIntervalChest = 0;
    auto users = UserDataService::instance();
    bool noAds = users && users->userData && users->userData->IsNoAds;
    auto service = GameService::instance();
    GameMode mode = service ? service->GameplayMode : GameMode::Offline;
    bool presentedOnline = mode == GameMode::Online || mode == GameMode::EndlessOnline || mode == GameMode::Multiplayer;
    // Caps of 0 make later spawn attempts return at once. Missing user data counts as IsNoAds
    // being false, and a missing service as Offline.
    if (!noAds && !presentedOnline) {
        MaxCoinAtTime = 0;
        MaxChestAtTime = 0;
    }
    isInit = true;
}

void CoinGameplayManager::Update() {
    if (!isInit || curGameState != GameState::Playing) return;
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    if (Tick(DelayCoinInit, CurIntervalCoin, IntervalCoinInit, dt)) SpawnCoin();
    if (Tick(DelayChestInit, CurIntervalChest, IntervalChestInit, dt)) SpawnChest();
}

void CoinGameplayManager::SpawnCoin() {
    // The clock has already restarted by now, so a place freed later waits for the next tick.
    if (CoinCount >= MaxCoinAtTime) return;
    CoinCount += 1;
    engine::Object* coin = GamePoolManager::Instance()->GetEffectPooledObject("coincollect", false);
    auto* collect = coin ? coin->GetComponent<CoinCollect>() : nullptr;
    if (!collect) {
        engine::Log::Error("SpawnCoin:: is null !! coincollect");
        return;
    }
    coin->name = "coincollect";
    coin->SetParent(&GetObject());
    // Comes after SetParent because InitCoin writes a local position; it uses only the x of the
    // random point.
    collect->InitCoin(RandomArenaPoint());
    coin->SetActive(true);
}

void CoinGameplayManager::SpawnChest() {
    if (ChestCount >= MaxChestAtTime) return;
    ChestCount += 1;
    engine::Object* chest = GamePoolManager::Instance()->GetEffectPooledObject("chestcollect", false);
    auto* collect = chest ? chest->GetComponent<ChestCollect>() : nullptr;
    if (!collect) {
        engine::Log::Error("SpawnChest:: is null !! chestcollect");
        return;
    }
    chest->name = "chestcollect";
    chest->SetParent(&GetObject());
    collect->InitPos(RandomArenaPoint());
    chest->SetActive(true);
}
