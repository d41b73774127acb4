#pragma once
// The managers an arena fish reads, found without ever creating one: the tuning
// tables, the pools, the saved document's speed factor and blade level. Without the
// content holder (tests, tools) the constructor defaults of the tuning apply.
#include "data/game_play_config.h"

#include <string>

namespace engine {
class Object;
}
class GameConfigManager;
class GamePoolManager;
struct SnowBallData;

namespace FishServices {

GameConfigManager* Config();
GamePoolManager* Pools();
// The game's debug switch (off without the coordinator).
bool IsDebug();
const GamePlayConfig& GamePlay();
// The default tuning used when no content holder runs.
GamePlayConfig& FallbackGamePlay();
// The speed factor of every fish of an offline match (1 without a saved document).
float ScaleSpeed();
// The saved blade level of the player (1 without a saved document).
int SavedBladeLevel();
// The saved trail selection (empty without a saved document).
std::string SelectedTrailId();
// The saved Christmas battle pass records a bought ticket or VIP ticket.
bool HoldsChristmasPass();
// Hands a pooled object back: under the pool holder, inactive; without pools it is
// only deactivated.
void ReturnToPool(engine::Object& object);
engine::Object* PoolHolder();

}  // namespace FishServices
