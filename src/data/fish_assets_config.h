#pragma once
// The visual table: for each content record, the names of its model templates and
// sprites. Every look-up gives the table's own row, or none.
#include "data/asset_records.h"

#include <string>
#include <vector>

struct FishAssetsConfig {
#define FISH_ASSETS_CONFIG_FIELDS(F)                        \
    F(std::vector<FishAsset>, FishAssets)                   \
    F(std::vector<FishAsset>, BossAssets)                   \
    F(std::vector<BladeAsset>, BladeAssets)                 \
    F(std::vector<MapAsset>, MapAssets)                     \
    F(std::vector<MiniFishAsset>, MiniFishAssets)           \
    F(std::vector<TrailAsset>, TrailAssets)                 \
    F(std::vector<MinigameAsset>, MiniGameAssets)           \
    F(std::vector<GoldenFishAsset>, GoldenFishAssets)       \
    F(std::vector<ItemChrismasAsset>, ItemChrismasAssets)   \
    F(std::vector<CoinAsset>, CoinAssets)
    ENGINE_FIELDS(FishAssetsConfig, FISH_ASSETS_CONFIG_FIELDS)
#undef FISH_ASSETS_CONFIG_FIELDS

    const FishAsset* FindFishAssetById(const std::string& id) const;
    const FishAsset* FindBossAssetById(const std::string& id) const;
    const BladeAsset* FindBladeAssetById(const std::string& id) const;
    const MapAsset* FindMapAssetById(const std::string& id) const;
    const MiniFishAsset* FindMiniFishAssetFromId(const std::string& id) const;
    const TrailAsset* FindTrailAssetById(const std::string& id) const;
    const GoldenFishAsset* FindGoldenFishAssetById(const std::string& id) const;
    const ItemChrismasAsset* FindItemAssetById(const std::string& id) const;
    const CoinAsset* FindCoinAssetById(const std::string& id) const;
    // Every mini game shows the first picture, whatever its id.
    const MinigameAsset* FindMiniGameAssetById(const std::string& id) const;
};
