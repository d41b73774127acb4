/*
 * Gives a pickup its worth, lets it be taken once and hands its object back to the pool. IsDestroy
 * is the state the methods share: Init and leaving a barrier clear it, while Catch and touching a
 * barrier set it. It starts out set, so a new pickup cannot be taken until Init has run.
 */
#include "match/collectable.h"

#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "data/game_pool_manager.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"

void Collectable::Init(TypeCollect myType) {
    myCollectType = myType;
    const GamePlayConfig& tuning = *GameConfigManager::Instance()->GamePlayConfig;
    // A coin matches neither branch and keeps the three values it already had.
    if (myType == TypeCollect::sushi) {
        EnergyValue = tuning.EnergyShushiValue;
        PointValue = 10;
        CoinValue = 0;
    } else if (myType == TypeCollect::energy) {
        EnergyValue = tuning.EngergyValue;
        PointValue = 0;
        CoinValue = 0;
    }
    IsDestroy = false;
}

void Collectable::Catch(glm::vec2) {
    if (!CanCatch()) return;
    // Set before Destroy, so a second Catch stops at the check above.
    IsDestroy = true;
    Destroy();
}

void Collectable::Destroy() { ReturnToPool(); }

void Collectable::ReturnToPool() {
    if (auto pools = GamePoolManager::instance()) {
        pools->ReturnToPool(GetObject());
        return;
    }
    GetObject().SetActive(false);
}

bool Collectable::IsBarrier(engine::Collider2D& other) { return other.GetObject().tag == "Barrier"; }

void Collectable::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsBarrier(other)) return;
    IsDestroy = true;
    engine::LogDebug("{} touches a barrier", GetObject().name);
}

void Collectable::OnTriggerExit2D(engine::Collider2D& other) {
    if (!IsBarrier(other)) return;
    IsDestroy = false;
    engine::LogDebug("{} leaves a barrier", GetObject().name);
}
