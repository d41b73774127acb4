// The main road: placing the player on a node, and the substitute reward of a node
// whose own item is taken.
#include "progression/progression_map_manager.h"

#include "engine/core/log.h"
#include "progression/road_items.h"
#include "save/user_data_service.h"

void ProgressionMapManager::SetupNextProgress(int nextIndex) {
    if (!progressMap) return;
    UserData& user = *UserDataService::Instance()->userData;
    if (nextIndex >= static_cast<int>(progressMap->ListProgressUnlockInOrder.size())) isFinishProgressMap = true;
    int previous = user.CurrentIndexProgression;
    user.CurrentIndexProgression = nextIndex;
    ProgressUnlockItem* node = CurrentProgressItem();
    if (!node) {
        // Past the ordered nodes with no loop rows there is no node to go to: the
        // road ends and the player stays on the node they filled.
        user.CurrentIndexProgression = previous;
        isFinishProgressMap = true;
        engine::Log::Warn("ProgressionMapManager: no node at {}, the road is finished", nextIndex);
        return;
    }
    user.CurrentFragmentProgression = 0;

    bool surcharge = false;
    bool substitute = node->id.empty();
    if (!substitute) {
        const std::string& type = node->type;
        if (type == coinType) {
            user.CurrentIDProgression = node->id;
            user.CurrentCoinPlusProgression = 0;
            user.TargetFragmentProgression = node->fragmentRequire;
            user.CurrentTypeProgression = coinType;
            user.IsFillterProgression = false;
            user.CurrentCoinProgression = node->coinProgression;
        } else if (RoadItems::IsItemType(type)) {
            if (RoadItems::IsTaken(type, node->id)) {
                substitute = surcharge = true;
            } else {
                user.CurrentIDProgression = node->id;
                user.CurrentCoinPlusProgression = node->coinPlus;
                user.TargetFragmentProgression = node->fragmentRequire;
                user.CurrentTypeProgression = type;
                user.IsFillterProgression = false;
            }
        }
        // Any other type sets nothing: the previous reward fields stay.
    }
    if (substitute) {
        if (auto next = GetRandomForNext()) {
            user.CurrentIDProgression = next->first;
            user.CurrentCoinPlusProgression = node->coinPlus;
            user.CurrentTypeProgression = next->second;
            user.IsFillterProgression = true;
            user.TargetFragmentProgression =
                node->fragmentRequire + (surcharge ? progressMap->FragmentRequirePlusForCollected : 0);
        } else {
            isFinishProgressMap = true;
        }
    }
    engine::Log::Info("CurrentID Collect: {0} Index: {1}", user.CurrentIDProgression, user.CurrentIndexProgression);
}

std::optional<std::pair<std::string, std::string>> ProgressionMapManager::GetRandomForNext() const {
    if (!progressMap) return std::nullopt;
    for (const ProgressUnlockItem& node : progressMap->ListProgressUnlockInOrder)
        if (RoadItems::IsItemType(node.type) && !RoadItems::IsPassed(node.type, node.id))
            return std::make_pair(node.id, node.type);
    return std::nullopt;
}
