/*
 * Draws the bot fish and blade ids for a match, then serves random picks from them.
 * RandomBotAppear must run first, as the Random...Id getters read only the lists it fills. All
 * draws come from the one bots stream, so changing their number or order changes later picks for
 * the same seed.
 */
#include "data/bot_level_config.h"

#include "data/content_random.h"
#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "engine/core/log.h"

namespace {

engine::RandomStream& Bots() { return data::ContentRandom(data::kBotsStream); }

// Moves up to `count` random candidates into a new list, without replacement.
std::vector<std::string> DrawWithoutReplacement(std::vector<std::string> candidates, int count) {
    std::vector<std::string> drawn;
    for (int n = 0; n < count && !candidates.empty(); ++n) {
        // The upper bound has to be exclusive, since the result is used as an index.
        int i = Bots().Range(0, static_cast<int>(candidates.size()));
        drawn.push_back(candidates[i]);
        // Erasing the drawn entry prevents a repeat, though an id listed twice can still come out
        // twice.
        candidates.erase(candidates.begin() + i);
    }
    return drawn;
}

std::string RandomEntry(const std::vector<std::string>& list) {
    if (list.empty()) return {};
    return list[Bots().Range(0, static_cast<int>(list.size()))];
}

}  // namespace

void BotLevelConfig::RandomBotAppear(int userPlayedCount, const BotAppearContext& context) {
    std::vector<std::string> candidates;
    // A fish qualifies one progression step early: at index 3, rows up to level 4 are let in.
    for (const BotAppearInfo& row : BotAppears)
        if (row.Session <= userPlayedCount && row.ProgressionLevel <= context.currentIndexProgression + 1)
            candidates.push_back(row.Id);
    botList = DrawWithoutReplacement(std::move(candidates), 10);

    // The vector was moved from, so clear() returns it to a known empty state.
    candidates.clear();
    if (context.fishAssets)
        for (const BladeAsset& blade : context.fishAssets->BladeAssets) candidates.push_back(blade.Id);
    bladeList = DrawWithoutReplacement(std::move(candidates), 10);

    candidates.clear();
    if (context.fishData)
        for (const BladeData& blade : context.fishData->BladeDatas)
            if (blade.ShopData.Rate == ItemRate::Legend) candidates.push_back(blade.Id);
    bladeLegendList = DrawWithoutReplacement(std::move(candidates), 10);

    candidates.clear();
    // Without an isFishUnlocked function every fish counts as locked.
    if (context.fishData)
        for (const FishData& fish : context.fishData->FishDatas)
            if (!context.isFishUnlocked || !context.isFishUnlocked(fish.Id)) candidates.push_back(fish.Id);
    // Only one fish is drawn, so RandomFishIdLocked gives the same id until the next rebuild.
    botLockedList = DrawWithoutReplacement(std::move(candidates), 1);
}

std::string BotLevelConfig::RandomBotId() const { return RandomEntry(botList); }
std::string BotLevelConfig::RandomBladeId() const { return RandomEntry(bladeList); }
std::string BotLevelConfig::RandomBladeLegendId() const { return RandomEntry(bladeLegendList); }
std::string BotLevelConfig::RandomFishIdLocked() const { return RandomEntry(botLockedList); }

int BotLevelConfig::NumberOfMinifishByPercent() const { return NumberOfMinifishForDraw(Bots().Range(0.0f, 100.0f)); }

int BotLevelConfig::NumberOfMinifishForDraw(float r) const {
    float sum = 0;
    for (const BotMiniFishInfo& row : BotMinifishs) sum += row.PercentMinifish;
    if (sum > 100) engine::Log::Error("Sum should < 100");
    // Walks the running total of the percentages. With rows of 50% for 1 and 30% for 2, a draw of
    // 49 gives 1, 50 gives 2 and 85 passes both, giving 0.
    float total = 0;
    for (const BotMiniFishInfo& row : BotMinifishs) {
        total += row.PercentMinifish;
        if (r < total) return row.NumberMinifish;
    }
    return 0;
}

