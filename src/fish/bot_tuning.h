#pragma once
// The bots' own tuning that no level row carries, from content/configs/bot_tuning.json.
#include "engine/core/fields.h"

struct BotTuning {
    // The chance, in percent, that a bot with nothing in sight wanders towards the
    // player rather than to a random point of the arena.
#define BOT_TUNING_FIELDS(F) F(int, wanderToPlayerPercent, 20)
    ENGINE_FIELDS(BotTuning, BOT_TUNING_FIELDS)
#undef BOT_TUNING_FIELDS

    static const BotTuning& Get();
};
