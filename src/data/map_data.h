#pragma once
// A map as the content tables hold it: its scene, boss, mode, golden fish, timed boss
// waves and the per-rarity sets of bot fish and blades. The small row records below
// exist only inside a map.
#include "data/content_enums.h"
#include "data/match_enums.h"
#include "data/shop_item.h"

#include <string>
#include <vector>

struct GoldenFishData {
#define GOLDEN_FISH_DATA_FIELDS(F) \
    F(std::string, Id)             \
    F(float, Weight, 0)
    ENGINE_FIELDS(GoldenFishData, GOLDEN_FISH_DATA_FIELDS)
#undef GOLDEN_FISH_DATA_FIELDS
};

// A timed boss wave.
struct BossAppearIntervalData {
#define BOSS_APPEAR_INTERVAL_DATA_FIELDS(F) \
    F(int, Time, 0)                         \
    F(int, Ratio, 0)                        \
    F(int, BossCount, 0)                    \
    F(int, BossChildCount, 0)               \
    F(int, CoinPlus, 0)
    ENGINE_FIELDS(BossAppearIntervalData, BOSS_APPEAR_INTERVAL_DATA_FIELDS)
#undef BOSS_APPEAR_INTERVAL_DATA_FIELDS
};

// One rarity's bot fish and blades on a map, with the weight of that rarity.
struct ListBotMapCustom {
#define LIST_BOT_MAP_CUSTOM_FIELDS(F)              \
    F(int, Wieght, 0)                              \
    F(::ItemRate, ItemRate, ::ItemRate::Normal)    \
    F(std::vector<std::string>, ListBotAppear)     \
    F(std::vector<std::string>, ListBladeAppear)
    ENGINE_FIELDS(ListBotMapCustom, LIST_BOT_MAP_CUSTOM_FIELDS)
#undef LIST_BOT_MAP_CUSTOM_FIELDS
};

struct MapData {
#define MAP_DATA_FIELDS(F)                                     \
    F(std::string, Id)                                         \
    F(std::string, AssetId)                                    \
    F(std::string, Title)                                      \
    F(std::string, Message)                                    \
    F(std::string, BossId)                                     \
    F(std::string, BossName)                                   \
    F(float, BossScale, 70)                                    \
    F(MapShopItem, ShopData)                                   \
    F(bool, SkipBossPhase, false)                              \
    F(::MapMode, MapMode, ::MapMode::Default)                  \
    F(std::vector<GoldenFishData>, GoldenFishList)             \
    F(std::vector<BossAppearIntervalData>, BossAppearInterval) \
    F(std::vector<ListBotMapCustom>, ListCustom)
    ENGINE_FIELDS(MapData, MAP_DATA_FIELDS)
#undef MAP_DATA_FIELDS
};
