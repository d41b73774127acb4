// The event roads' checks against the content. Unlike the main road's, the item
// picks do not look at the item's event.
#include "progression/progression_map_event_manager.h"

#include "data/fish_data_config.h"
#include "engine/core/log.h"
#include "save/user_data_service.h"

#include <algorithm>

namespace {

UserDataService& Service() { return *UserDataService::Instance(); }

// Works for any content row with an Id member; the match is exact, including case.
template <class Row> bool HasId(const std::vector<Row>& rows, const std::string& id) {
    return std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return r.Id == id; });
}

}  // namespace

// Only reports: the road is left as it is, and loop nodes are not looked at. Types without a
// branch, such as coins, go by in silence.
void ProgressionMapEventManager::RecheckProgressionID(const ProgressionMap& progressMap) const {
    const ::FishDataConfig& content = Content();
    for (const ProgressUnlockItem& node : progressMap.ListProgressUnlockInOrder) {
        const std::string& id = node.id;
        // Each branch tests the type and the missing id together, so a node whose item exists
        // falls through the other branches, where its type no longer matches.
        if (node.type == "fish" && !HasId(content.FishDatas, id)) engine::Log::Error("Could not found this fishID:{}", id);
        else if (node.type == "blade" && !HasId(content.BladeDatas, id)) engine::Log::Error("Could not found this BladeId:{}", id);
        else if (node.type == "map" && !HasId(content.MapDatas, id)) engine::Log::Error("Could not found this MapId:{}", id);
        else if (node.type == "trail" && !HasId(content.TrailDatas, id)) engine::Log::Error("Could not found this trailId:{}", id);
        else if (node.type == "minigame" && !HasId(content.MiniGameDatas, id))
            engine::Log::Error("Could not found this scenesID:{}", id);
    }
}

// Takes the first match in content order, so the answer stays the same until that fish is passed.
// The pointer leads into the content's own list and must not outlive it; null means no fish is
// left.
const FishData* ProgressionMapEventManager::RandomFishShopItem() const {
    for (const FishData& fish : Content().FishDatas)
        if (fish.ShopData.UnlockType == FishUnlockType::Progression && !Service().IsFishPassProgresison(fish.Id)) return &fish;
    return nullptr;
}

// Follows the same first-match rule as the fish pick, with the blade's own unlock type and passed
// mark.
const BladeData* ProgressionMapEventManager::RandomBladeShopItem() const {
    for (const BladeData& blade : Content().BladeDatas)
        if (blade.ShopData.UnlockType == BladeUnlockType::Progression && !Service().IsBladePassProgression(blade.Id))
            return &blade;
    return nullptr;
}

const MapData* ProgressionMapEventManager::RandomMapItem() const {
    for (const MapData& map : Content().MapDatas) {
        MapUnlockType unlock = map.ShopData.UnlockType;
        // Maps have two unlock types that belong to a road, and both count here.
        if ((unlock == MapUnlockType::Progression || unlock == MapUnlockType::ProgressionSkipReward) &&
            !Service().IsMapPassProgression(map.Id))
            return &map;
    }
    return nullptr;
}
