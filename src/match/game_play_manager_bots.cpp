// The match driver's call into the bot spawner. The spawner's bodies are not in
// this build yet, so a revive does not push the bots away until they are.
#include "match/game_play_manager.h"

void GamePlayManager::PushBotsAway() {}
