// The match driver's call into the bot spawner.
#include "match/game_play_manager.h"

#include "fish/bot_manager.h"

void GamePlayManager::PushBotsAway() {
    if (auto spawner = BotManager::instance()) spawner->MoveBotAwayfromPlayer();
}
