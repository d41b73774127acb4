/*
 * Registers an effect pool on creation, after Init; an empty templateId means poolName.
 */
#include "data/effect_pool.h"

#include "data/game_pool_manager.h"

void EffectPool::OnCreated() {
    auto manager = GamePoolManager::instance();
    manager->Init();
    manager->Registry().AddPool(poolName, templateId.empty() ? poolName : templateId, size);
}
