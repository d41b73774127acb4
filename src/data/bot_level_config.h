#pragma once
// The bot tuning: difficulty rows of bots and bosses, which fish may appear as bots
// and when, how many companions a bot carries, and the per-match lists of bot fish
// and blade ids rebuilt at every match launch.
#include "data/bot_rows.h"
#include "engine/core/fields.h"

#include <functional>
#include <string>
#include <vector>

struct FishDataConfig;
struct FishAssetsConfig;

// What a match launch knows about the player when it draws the bot lists.
struct BotAppearContext {
    const FishDataConfig* fishData = nullptr;
    const FishAssetsConfig* fishAssets = nullptr;
    int currentIndexProgression = 0;  // the saved main-road position
    std::function<bool(const std::string& fishId)> isFishUnlocked;
};

struct BotLevelConfig {
#define BOT_LEVEL_CONFIG_FIELDS(F)                   \
    F(std::vector<BotLevelBase>, BotLevels)          \
    F(std::vector<BotLevelBase>, BossLevels)         \
    F(std::vector<BotAppearInfo>, BotAppears)        \
    F(std::vector<BotMiniFishInfo>, BotMinifishs)    \
    F(std::vector<std::string>, botList)             \
    F(std::vector<std::string>, botLockedList)       \
    F(std::vector<std::string>, bladeList)           \
    F(std::vector<std::string>, bladeLegendList)
    ENGINE_FIELDS(BotLevelConfig, BOT_LEVEL_CONFIG_FIELDS)
#undef BOT_LEVEL_CONFIG_FIELDS

    const std::vector<std::string>& BotList() const { return botList; }
    const std::vector<std::string>& BotLockedList() const { return botLockedList; }
    const std::vector<std::string>& BotBladeList() const { return bladeList; }

    // Rebuilds the four per-match lists; the count includes the match being launched.
    void RandomBotAppear(int userPlayedCount, const BotAppearContext& context);
    // Random entries of the lists; the empty text when a list is empty.
    std::string RandomBotId() const;
    std::string RandomBladeId() const;
    std::string RandomBladeLegendId() const;
    std::string RandomFishIdLocked() const;
    int NumberOfMinifishByPercent() const;
    // The companion count for a draw r in [0, 100] (NumberOfMinifishByPercent draws r).
    int NumberOfMinifishForDraw(float r) const;
};
