#pragma once
// Bot names by country and the names drawn for the current match (twenty, two per
// pass of one country each).
#include "data/bot_rows.h"
#include "engine/core/fields.h"

#include <string>
#include <vector>

struct BotNameConfig {
#define BOT_NAME_CONFIG_FIELDS(F)                 \
    F(std::vector<BotName>, BotNameList)          \
    F(std::vector<std::string>, BossNameList)     \
    F(std::vector<NameInfo>, botNameList)
    ENGINE_FIELDS(BotNameConfig, BOT_NAME_CONFIG_FIELDS)
#undef BOT_NAME_CONFIG_FIELDS

    // Rebuilds botNameList: ten passes of two names; a pass takes the player's
    // country one time in five, else a random listed country, else the "us" row.
    void RandomNewBotName(const std::string& playerCountry);
    // Copies of entries 0, 2, 4, ...: one name from each pass.
    std::vector<NameInfo> GetDistinctBotName() const;
    // Copies of the first totalBot entries.
    std::vector<NameInfo> GetDistinctBotName(int totalBot) const;
    std::vector<NameInfo>& GetBotNames() { return botNameList; }
};
