/*
 * Places a pooled energy pickup and, on its removal, tells the match driver when one exists.
 */
#include "match/algae_energy.h"

#include "engine/core/object.h"
#include "match/game_play_manager.h"

void AlgaeEnergy::InitPos(glm::vec2 pos) {
    GetObject().SetWorldPosition({pos.x, pos.y, 0});
    Init(TypeCollect::energy);
}

void AlgaeEnergy::Destroy() {
    ReturnToPool();
    if (auto driver = GamePlayManager::instance()) driver->EngergyDestroy();
}
