#pragma once
// The visual records of the content: for each fish, boss, blade, trail, mini game,
// map, companion, golden fish, event item and coin prize, the names of its model
// templates and sprites (asset ids that the art and template sources resolve). They
// are one family of tiny rows matched by Id, so they live together.
#include "engine/core/fields.h"

#include <string>

struct FishAsset {
#define FISH_ASSET_FIELDS(F) \
    F(std::string, Id)       \
    F(std::string, Body)     \
    F(std::string, Head)     \
    F(std::string, Img)      \
    F(std::string, Icon)
    ENGINE_FIELDS(FishAsset, FISH_ASSET_FIELDS)
#undef FISH_ASSET_FIELDS
};

struct BladeAsset {
#define BLADE_ASSET_FIELDS(F) \
    F(std::string, Id)        \
    F(std::string, Lv1)       \
    F(std::string, Lv2)       \
    F(std::string, Lv3)       \
    F(std::string, Img)       \
    F(std::string, Img_Level_2)
    ENGINE_FIELDS(BladeAsset, BLADE_ASSET_FIELDS)
#undef BLADE_ASSET_FIELDS

    // The model template of blade level 1, 2 or 3; empty (none) for any other level.
    std::string GetSpriteByLevel(int level) const {
        switch (level) {
            case 1: return Lv1;
            case 2: return Lv2;
            case 3: return Lv3;
            default: return {};
        }
    }
};

struct TrailAsset {
#define TRAIL_ASSET_FIELDS(F) \
    F(std::string, Id)        \
    F(std::string, Trail)     \
    F(std::string, Img)
    ENGINE_FIELDS(TrailAsset, TRAIL_ASSET_FIELDS)
#undef TRAIL_ASSET_FIELDS
};

struct MinigameAsset {
#define MINIGAME_ASSET_FIELDS(F) \
    F(std::string, Id)           \
    F(std::string, Img)
    ENGINE_FIELDS(MinigameAsset, MINIGAME_ASSET_FIELDS)
#undef MINIGAME_ASSET_FIELDS
};

struct MapAsset {
#define MAP_ASSET_FIELDS(F)   \
    F(std::string, Id)        \
    F(std::string, EvnCover)  \
    F(std::string, EnvPrefab) \
    F(std::string, Img)
    ENGINE_FIELDS(MapAsset, MAP_ASSET_FIELDS)
#undef MAP_ASSET_FIELDS
};

struct MiniFishAsset {
#define MINI_FISH_ASSET_FIELDS(F) \
    F(std::string, Id)            \
    F(std::string, FishBody)      \
    F(std::string, FishImg)
    ENGINE_FIELDS(MiniFishAsset, MINI_FISH_ASSET_FIELDS)
#undef MINI_FISH_ASSET_FIELDS
};

struct GoldenFishAsset {
#define GOLDEN_FISH_ASSET_FIELDS(F) \
    F(std::string, Id)              \
    F(std::string, FishBody)
    ENGINE_FIELDS(GoldenFishAsset, GOLDEN_FISH_ASSET_FIELDS)
#undef GOLDEN_FISH_ASSET_FIELDS
};

struct ItemChrismasAsset {
#define ITEM_CHRISMAS_ASSET_FIELDS(F) \
    F(std::string, Id)                \
    F(std::string, ItemImage)
    ENGINE_FIELDS(ItemChrismasAsset, ITEM_CHRISMAS_ASSET_FIELDS)
#undef ITEM_CHRISMAS_ASSET_FIELDS
};

struct CoinAsset {
#define COIN_ASSET_FIELDS(F) \
    F(std::string, Id)       \
    F(std::string, Img)
    ENGINE_FIELDS(CoinAsset, COIN_ASSET_FIELDS)
#undef COIN_ASSET_FIELDS
};
