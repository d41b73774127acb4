#pragma once
// The content holder when one exists, without making one: code that only reads
// the tables (ownership tests, prices, offers) answers as if there were no rows
// when the scene has no holder.
#include "data/game_config_manager.h"
#include "engine/core/engine.h"

inline GameConfigManager* FindGameConfig() {
    if (auto stored = GameConfigManager::GetInstance(false)) return stored.Get();
    return engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<GameConfigManager>() : nullptr;
}
