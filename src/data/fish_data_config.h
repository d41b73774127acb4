#pragma once
// The content data table: every fish, boss, blade, map, companion, trail, event item
// and mini game, with their look-ups. Look-ups named Get...ById and the default and
// random picks of fish, bosses, blades and trails give copies the caller owns
// (without shop or unlock data); the Shop look-ups, maps, mini games, companions and
// event items give the table's own record, which callers must not change.
#include "data/blade_data.h"
#include "data/event_items.h"
#include "data/fish_data.h"
#include "data/map_data.h"
#include "data/mini_fish_data.h"
#include "data/mini_game_data.h"
#include "data/trail_data.h"

#include <optional>
#include <string>
#include <vector>

struct FishDataConfig {
#define FISH_DATA_CONFIG_FIELDS(F)                                  \
    F(std::vector<FishData>, FishDatas)                             \
    F(std::vector<FishData>, BossDatas)                             \
    F(std::vector<BladeData>, BladeDatas)                           \
    F(std::vector<MapData>, MapDatas)                               \
    F(FishData, CloneSmallBoss)                                     \
    F(std::vector<MiniFishData>, MiniFishDatas)                     \
    F(std::vector<TrailData>, TrailDatas)                           \
    F(std::vector<ChrismasEventItemData>, ChrismasEventItemDatas)   \
    F(std::vector<MiniGameData>, MiniGameDatas)                     \
    F(std::vector<MidAutumnEventItemData>, MidAutumnItemDatas)      \
    F(std::vector<XmasEventItemData>, XmasItemDatas)
    ENGINE_FIELDS(FishDataConfig, FISH_DATA_CONFIG_FIELDS)
#undef FISH_DATA_CONFIG_FIELDS

    std::optional<FishData> GetFishById(const std::string& id) const;
    FishData* GetFishShopById(const std::string& id);
    const FishData* GetFishShopById(const std::string& id) const;
    int GetFishIndexById(const std::string& id) const;
    std::optional<FishData> GetDefaultFish() const;
    std::optional<FishData> RandomFish() const;
    // The ids of the first eight fish.
    std::vector<std::string> GetFishTutorial() const;

    std::optional<FishData> GetBossById(const std::string& id) const;
    std::optional<FishData> RandomBoss() const;

    std::optional<BladeData> GetBladeById(const std::string& id) const;
    BladeData* GetBladeShopById(const std::string& id);
    const BladeData* GetBladeShopById(const std::string& id) const;
    int GetBladeIndexById(const std::string& id) const;
    std::optional<BladeData> GetDefaultBlade() const;
    std::optional<BladeData> RandomBlade() const;
    // Any blade but the starter; none with fewer than two blades.
    std::optional<BladeData> RandomBaldeIntutorial() const;

    std::optional<TrailData> GetTrailById(const std::string& id) const;
    TrailData* GetTrailShopById(const std::string& id);
    const TrailData* GetTrailShopById(const std::string& id) const;
    int GetTrailIndexById(const std::string& id) const;
    std::optional<TrailData> GetDefaultTrail() const;
    std::optional<TrailData> RandomTrail() const;

    // Unknown ids log "Didn't found this map, id: " and give the first row (none only
    // for an empty table).
    MapData* GetMapById(const std::string& id);
    const MapData* GetMapById(const std::string& id) const;
    MiniGameData* GetMiniGameById(const std::string& id);
    const MiniGameData* GetMiniGameById(const std::string& id) const;

    MiniFishData* GetMiniFishById(const std::string& id);
    const MiniFishData* GetMiniFishById(const std::string& id) const;
    const MiniFishData* GetMiniFishRandom() const;
    ChrismasEventItemData* FindItemDatasByID(const std::string& id);

    // One JSON object of the fish, blade and trail lists, written to the log; the
    // text is returned for the editing aids that put it on the clipboard.
    std::string CopyToJson() const;
};
