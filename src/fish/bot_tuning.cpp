/*
 * Hands out the bots' tuning, read through ContentConfig from bot_tuning.json.
 */
#include "fish/bot_tuning.h"

#include "framework/readers/content_config.h"

const BotTuning& BotTuning::Get() { return ContentConfig<BotTuning>("bot_tuning.json"); }
