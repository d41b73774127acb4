// The main road's checks against the content: rows naming missing items, and the
// first unpassed item of each kind on the main road.
#include "progression/progression_map_manager.h"

#include "data/fish_data_config.h"
#include "data/progression_data_config.h"
#include "engine/core/log.h"
#include "save/user_data_service.h"

#include <algorithm>

namespace {

UserDataService& Service() { return *UserDataService::Instance(); }

template <class Row> bool HasId(const std::vector<Row>& rows, const std::string& id) {
    return std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return r.Id == id; });
}

}  // namespace

// Walks the ordered nodes and writes one error for each fish, blade, trail, map or mini game id
// that has no row in its content table. It changes nothing, so the faulty node stays on the road.
// Coin nodes and unknown types match no branch and are passed over. Before the road is built there
// is nothing to check.
void ProgressionMapManager::RecheckProgressionID() const {
    if (!progressMap) return;
    const ::FishDataConfig& content = Content();
    for (const ProgressUnlockItem& node : progressMap->ListProgressUnlockInOrder) {
        const std::string& id = node.id;
        if (node.type == fishType && !HasId(content.FishDatas, id)) engine::Log::Error("Could not found this fishID:{}", id);
        else if (node.type == bladeType && !HasId(content.BladeDatas, id)) engine::Log::Error("Could not found this bladeId:{}", id);
        else if (node.type == trailType && !HasId(content.TrailDatas, id)) engine::Log::Error("Could not found this traiId:{}", id);
        else if (node.type == mapType && !HasId(content.MapDatas, id)) engine::Log::Error("Could not found this mapId:{}", id);
        else if (node.type == miniGameType && !HasId(content.MiniGameDatas, id))
            engine::Log::Error("Could not found this minigame:{}", id);
    }
}

// Goes through the table from its first row, so the choice is not random: the same saved state
// gives the same fish until the road passes it. The pointer leads into the content's own list and
// is good only while that list is not changed.
const FishData* ProgressionMapManager::RandomFishShopItem() const {
    for (const FishData& fish : Content().FishDatas)
        if (fish.ShopData.MapEvent == MapEvent::Default && fish.ShopData.UnlockType == FishUnlockType::Progression &&
            !Service().IsFishPassProgresison(fish.Id))
            return &fish;
    return nullptr;
}

// Only the road's own record is asked, not ownership. A blade the player owns but the road has not
// passed is still returned, while RoadItems::IsTaken would count it as taken.
const BladeData* ProgressionMapManager::RandomBladeShopItem() const {
    for (const BladeData& blade : Content().BladeDatas)
        if (blade.ShopData.MapEvent == MapEvent::Default && blade.ShopData.UnlockType == BladeUnlockType::Progression &&
            !Service().IsBladePassProgression(blade.Id))
            return &blade;
    return nullptr;
}

const TrailData* ProgressionMapManager::RandomTrailShopItem() const {
    for (const TrailData& trail : Content().TrailDatas)
        if (trail.ShopData.MapEvent == MapEvent::Default && trail.ShopData.UnlockType == TrailUnlockType::Progression &&
            !Service().IsTrailPassProgression(trail.Id))
            return &trail;
    // None when no trail row is an ordinary road item or the road has passed them all, so callers
    // must test the pointer.
    return nullptr;
}

const MapData* ProgressionMapManager::RandomMapItem() const {
    for (const MapData& map : Content().MapDatas) {
        // Maps have two unlock types that count as road items, so both are accepted here.
        // RoadItems::CheckNewData uses the same pair, and the two must agree about what is still
        // left on the road.
        MapUnlockType unlock = map.ShopData.UnlockType;
        if (map.ShopData.MapEvent == MapEvent::Default &&
            (unlock == MapUnlockType::Progression || unlock == MapUnlockType::ProgressionSkipReward) &&
            !Service().IsMapPassProgression(map.Id))
            return &map;
    }
    return nullptr;
}

// Mini games are not filtered by shop event or unlock type: the first row not yet passed is the
// answer.
const MiniGameData* ProgressionMapManager::RandomMinigame() const {
    for (const MiniGameData& game : Content().MiniGameDatas)
        if (!Service().IsMiniGamePassProgression(game.Id)) return &game;
    return nullptr;
}
