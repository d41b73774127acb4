/*
 * Maps a reward's kind and id to a sprite and to a name key. Pictures come from the assets config,
 * and a missing config or asset gives an empty string, so callers can test for empty instead of
 * handling an error.
 */
#include "screens/midautumn/event_item_look.h"

#include "data/fish_assets_config.h"
#include "data/game_config_manager.h"

#include <cctype>

namespace EventItemLook {

namespace {

const FishAssetsConfig* Assets() {
    auto config = GameConfigManager::instance();
    return config ? config->FishAssetsConfig.get() : nullptr;
}

}  // namespace

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string ItemPicture(const std::string& assetId) {
    const FishAssetsConfig* assets = Assets();
    const ItemChrismasAsset* item = assets ? assets->FindItemAssetById(assetId) : nullptr;
    return item ? item->ItemImage : std::string();
}

std::string Picture(ItemType kind, const std::string& id) {
    const FishAssetsConfig* assets = Assets();
    if (!assets) return {};
    switch (kind) {
    case ItemType::Fish:
        if (const FishAsset* a = assets->FindFishAssetById(id)) return a->Img;
        return {};
    case ItemType::Blade:
        if (const BladeAsset* a = assets->FindBladeAssetById(id)) return a->Img;
        return {};
    case ItemType::Trail:
        if (const TrailAsset* a = assets->FindTrailAssetById(id)) return a->Img;
        return {};
    case ItemType::Map:
        if (const MapAsset* a = assets->FindMapAssetById(id)) return a->Img;
        return {};
    // Kinds without an asset table of their own are looked up among the item pictures by the same
    // id.
    default: return ItemPicture(id);
    }
}

std::string NameKey(ItemType kind, const std::string& id) {
    switch (kind) {
    case ItemType::Fish: return "ID_FISH_NAME_" + Lower(id);
    case ItemType::Blade: return "ID_BLADE_NAME_" + Lower(id);
    case ItemType::Trail: return "ID_TRAIL_NAME_" + Lower(id);
    // The id is ignored here: every map gets this one key.
    case ItemType::Map: return "ID_GUI_MAP3_NAME";
    default: return {};
    }
}

}  // namespace EventItemLook
