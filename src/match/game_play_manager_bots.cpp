// The match driver's call into the bot spawner.
#include "fish/bot_manager.h"
#include "match/game_play_manager.h"

void GamePlayManager::PushBotsAway() {
    if (auto bots = BotManager::instance()) bots->MoveBotAwayfromPlayer();
}
