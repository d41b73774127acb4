// The main road: placing the player on a node, and the substitute reward of a node
// whose own item is taken.
#include "progression/progression_map_manager.h"

#include "engine/core/log.h"
#include "progression/road_items.h"
#include "save/user_data_service.h"

void ProgressionMapManager::SetupNextProgress(int nextIndex) {
    if (!progressMap) return;
    UserDataService& users = *UserDataService::Instance();
    MainRoadStep step = users.CurrentMainRoadStep();
    if (nextIndex >= static_cast<int>(progressMap->ListProgressUnlockInOrder.size())) isFinishProgressMap = true;
    const int previous = step.index;
    // The node is looked up at the new index, so the step moves there first.
    step.index = nextIndex;
    users.MoveMainRoadTo(step);
    ProgressUnlockItem* node = CurrentProgressItem();
    if (!node) {
        // Past the ordered nodes with no loop rows there is no node to go to: the
        // road ends and the player stays on the node they filled.
        step.index = previous;
        users.MoveMainRoadTo(step);
        isFinishProgressMap = true;
        engine::Log::Warn("ProgressionMapManager: no node at {}, the road is finished", nextIndex);
        return;
    }
    step.fragments = 0;

    bool surcharge = false;
    bool substitute = node->id.empty();
    if (!substitute) {
        const std::string& type = node->type;
        if (type == coinType) {
            step.id = node->id;
            step.coinPlus = 0;
            step.target = node->fragmentRequire;
            step.type = coinType;
            step.filtered = false;
            step.coin = node->coinProgression;
        } else if (RoadItems::IsItemType(type)) {
            if (RoadItems::IsTaken(type, node->id)) {
                substitute = surcharge = true;
            } else {
                step.id = node->id;
                step.coinPlus = node->coinPlus;
                step.target = node->fragmentRequire;
                step.type = type;
                step.filtered = false;
            }
        }
        // Any other type sets nothing: the previous reward fields stay.
    }
    if (substitute) {
        if (auto next = GetRandomForNext()) {
            step.id = next->first;
            step.coinPlus = node->coinPlus;
            step.type = next->second;
            step.filtered = true;
            step.target = node->fragmentRequire + (surcharge ? progressMap->FragmentRequirePlusForCollected : 0);
        } else {
            isFinishProgressMap = true;
        }
    }
    users.MoveMainRoadTo(step);
    engine::Log::Info("CurrentID Collect: {0} Index: {1}", step.id, step.index);
}

std::optional<std::pair<std::string, std::string>> ProgressionMapManager::GetRandomForNext() const {
    if (!progressMap) return std::nullopt;
    for (const ProgressUnlockItem& node : progressMap->ListProgressUnlockInOrder)
        if (RoadItems::IsItemType(node.type) && !RoadItems::IsPassed(node.type, node.id))
            return std::make_pair(node.id, node.type);
    return std::nullopt;
}
