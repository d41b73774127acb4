/*
 * Answers questions about a reward by matching its type word as exact text and handing the id to
 * the matching call of the user data service. No state is kept here; what the road has passed or
 * the player owns is read afresh on every call. The main road asks IsTaken when it places the
 * player on a node, and IsPassed before it records an item with PassItem. CheckNewData works the
 * other way round, from the content tables to the saved record, and decides whether a finished
 * road may go on.
 */
#include "progression/road_items.h"

#include "data/fish_data_config.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "save/user_data_service.h"

namespace {

UserDataService& Service() { return *UserDataService::Instance(); }

}  // namespace

// Coin is left out on purpose of the test: callers handle coin nodes on their own before or after
// asking.
bool RoadItems::IsItemType(const std::string& type) {
    return type == "fish" || type == "blade" || type == "trail" || type == "minigame" || type == "map";
}

bool RoadItems::IsPassed(const std::string& type, const std::string& id) {
    UserDataService& s = Service();
    if (type == "fish") return s.IsFishPassProgresison(id);
    if (type == "blade") return s.IsBladePassProgression(id);
    if (type == "trail") return s.IsTrailPassProgression(id);
    if (type == "minigame") return s.IsMiniGamePassProgression(id);
    if (type == "map") return s.IsMapPassProgression(id);
    return false;
}

// Wider than IsPassed: a blade that is unlocked but not passed gives false there and true here,
// and SetupNextProgress then looks for a substitute. Mini games have no ownership check.
bool RoadItems::IsTaken(const std::string& type, const std::string& id) {
    UserDataService& s = Service();
    if (type == "fish") return s.IsFishPassProgresison(id) || s.IsFishUnlocked(id);
    if (type == "blade") return s.IsBladePassProgression(id) || s.IsBladeUnlocked(id);
    if (type == "trail") return s.IsTrailPassProgression(id) || s.IsTrailUnlocked(id);
    if (type == "map") return s.IsMapUnlocked(id) || s.IsMapPassProgression(id);
    if (type == "minigame") return s.IsMiniGamePassProgression(id);
    return false;
}

// A map gives false and writes nothing, so callers must take maps out first, as PassReward and
// RecheckOldLevel do.
bool RoadItems::PassItem(const std::string& type, const std::string& id) {
    UserDataService& s = Service();
    if (type == "fish") s.PassProgressFish(id);
    else if (type == "blade") s.PassProgressBlade(id);
    else if (type == "trail") s.PassProgressTrail(id);
    else if (type == "minigame") s.PassProgressMinigame(id);
    else return false;
    return true;
}

// Trails and mini games are not looked at: if only a trail is left unpassed, the answer is false.
bool RoadItems::CheckNewData(const FishDataConfig& content) {
    UserDataService& s = Service();
    bool found = false;
    for (const BladeData& blade : content.BladeDatas)
        if (blade.ShopData.MapEvent == MapEvent::Default && blade.ShopData.UnlockType == BladeUnlockType::Progression &&
            !s.IsBladePassProgression(blade.Id))
            found = true;
    for (const FishData& fish : content.FishDatas)
        if (fish.ShopData.MapEvent == MapEvent::Default && fish.ShopData.UnlockType == FishUnlockType::Progression &&
            !s.IsFishPassProgresison(fish.Id)) {
            engine::LogDebug("Found New Fish");
            found = true;
        }
    for (const MapData& map : content.MapDatas) {
        MapUnlockType unlock = map.ShopData.UnlockType;
        if (map.ShopData.MapEvent == MapEvent::Default &&
            (unlock == MapUnlockType::Progression || unlock == MapUnlockType::ProgressionSkipReward) &&
            !s.IsMapPassProgression(map.Id)) {
            engine::LogDebug("Found New Map");
            found = true;
        }
    }
    return found;
}
