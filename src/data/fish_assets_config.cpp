/*
 * Looks up asset rows by exact id, each method searching its own table through the shared
 * FindById. The search is linear and the first of duplicate ids wins; an unknown id gives null, so
 * callers must check. The pointers lead into the tables' vectors and stay valid only while those
 * vectors are not changed.
 */
#include "data/fish_assets_config.h"

#include "data/find_by_id.h"

using data::FindById;

const FishAsset* FishAssetsConfig::FindFishAssetById(const std::string& id) const { return FindById(FishAssets, id); }
const FishAsset* FishAssetsConfig::FindBossAssetById(const std::string& id) const { return FindById(BossAssets, id); }
const BladeAsset* FishAssetsConfig::FindBladeAssetById(const std::string& id) const { return FindById(BladeAssets, id); }
const MapAsset* FishAssetsConfig::FindMapAssetById(const std::string& id) const { return FindById(MapAssets, id); }
const MiniFishAsset* FishAssetsConfig::FindMiniFishAssetFromId(const std::string& id) const {
    return FindById(MiniFishAssets, id);
}
const TrailAsset* FishAssetsConfig::FindTrailAssetById(const std::string& id) const { return FindById(TrailAssets, id); }
const GoldenFishAsset* FishAssetsConfig::FindGoldenFishAssetById(const std::string& id) const {
    return FindById(GoldenFishAssets, id);
}
const ItemChrismasAsset* FishAssetsConfig::FindItemAssetById(const std::string& id) const {
    return FindById(ItemChrismasAssets, id);
}
const CoinAsset* FishAssetsConfig::FindCoinAssetById(const std::string& id) const { return FindById(CoinAssets, id); }
// The id plays no part here: any id gives the first row, and null comes back only when the table
// is empty.
const MinigameAsset* FishAssetsConfig::FindMiniGameAssetById(const std::string&) const {
    return MiniGameAssets.empty() ? nullptr : &MiniGameAssets.front();
}

