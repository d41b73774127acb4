/*
 * Gives a coin its value and a random starting height, then lowers it each frame. Falling below
 * BotPos goes through the same Destroy that reports the removal to GamePlayManager.
 */
#include "match/coin_collect.h"

#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "match/game_play_manager.h"

void CoinCollect::InitCoin(glm::vec2 pos) {
    Init(TypeCollect::coin);
    EnergyValue = 0;
    CoinValue = GameConfigManager::Instance()->GamePlayConfig->CoinValue;
    int h = GetEngine().Random("gameplay").Range(50, 55);
    engine::Transform& t = GetObject().transform;
    t.localPosition = {pos.x, static_cast<float>(h), t.localPosition.z};
}

void CoinCollect::Update() {
    // A coin sinks even while a barrier makes it uncatchable, so it always leaves.
    engine::Transform& t = GetObject().transform;
    t.localPosition.y -= DropSpeed * static_cast<float>(GetEngine().Time().deltaTime);
    // At the default speed a coin starting at 52 falls 108 units to -56, which takes 72 seconds.
    if (t.localPosition.y < BotPos) Destroy();
}

void CoinCollect::Destroy() {
    IsDestroy = true;
    ReturnToPool();
    if (auto driver = GamePlayManager::instance()) driver->CoinDestroy();
}
