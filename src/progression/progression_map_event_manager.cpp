// The event roads: which events are live, positions, placing the player, passing
// and moving on.
#include "progression/progression_map_event_manager.h"

#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "offers/service_hooks.h"
#include "progression/map_event_name.h"
#include "progression/road_items.h"
#include "save/user_data_service.h"

#include <algorithm>

namespace {

UserDataService& Service() { return *UserDataService::Instance(); }
// Needs the service to exist and its document to be loaded, since neither pointer is checked here.
const ProgressionUser& Positions() { return Service().userData->ListCurrentProgressionData; }

bool Contains(const std::vector<MapEvent>& list, MapEvent e) { return std::find(list.begin(), list.end(), e) != list.end(); }

void EnsureEntry(MapEvent mapevent) {
    Service().EnsureEventRoad(mapevent);
}

// A fresh position on a node: its reward and target, nothing paid yet.
ProgressionUserInfo PositionOn(int index, const ProgressUnlockItem& node) {
    ProgressionUserInfo info;
    info.CurrentIndexProgression = index;
    info.CurrentIDProgression = node.id;
    info.CurrentTypeProgression = node.type;
    info.CurrentCoinPlusProgression = node.coinPlus;
    // The target is the node's own requirement alone; the road's FragmentRequirePlusForCollected
    // is not added.
    info.TargetFragmentProgression = node.fragmentRequire;
    return info;
}

}  // namespace

FishDataConfig& ProgressionMapEventManager::Content() const { return *GameConfigManager::Instance()->FishDataConfig; }

// Null means no road was loaded for the event. The pointer leads into ListProgressionActive, so
// loading the same event again changes what it shows.
const ProgressionMap* ProgressionMapEventManager::RoadOf(MapEvent mapevent) const {
    auto it = ListProgressionActive.find(mapevent);
    return it == ListProgressionActive.end() ? nullptr : &it->second;
}

bool ProgressionMapEventManager::isMapActive(MapEvent mapEvent) const {
    if (mapEvent == MapEvent::Default) return true;
    // Christmax goes by the saved unlock and not by the loaded road, so it can be active while
    // RoadOf gives null.
    if (mapEvent == MapEvent::Christmax) return Service().isChristmasMapUnlock();
    return RoadOf(mapEvent) != nullptr;
}

// Looks the node up by index alone and returns a copy. The id stored in the position is not
// compared here; Realign does that.
std::optional<ProgressUnlockItem> ProgressionMapEventManager::GetCurrentProgressItem(const ProgressionUserInfo& progressinfo,
                                                                                     MapEvent mapevent) const {
    const ProgressionMap* road = RoadOf(mapevent);
    if (!road) return std::nullopt;
    int p = progressinfo.CurrentIndexProgression;
    const auto& inOrder = road->ListProgressUnlockInOrder;
    const auto& loop = road->ListProgressLoop;
    // Has to come before the next test, which a negative index would pass and then read before the
    // start of the list.
    if (p < 0) return std::nullopt;
    if (p < static_cast<int>(inOrder.size())) return inOrder[p];
    if (loop.empty()) return std::nullopt;
    // Past the ordered nodes the loop repeats: with 10 ordered and 3 loop nodes, index 14 gives
    // (14 - 10) % 3 = 1, the second loop node.
    return loop[(static_cast<std::size_t>(p) - inOrder.size()) % loop.size()];
}

void ProgressionMapEventManager::FinishProgressMap(MapEvent mapevent) {
    if (!Contains(ListProgressMapFinished, mapevent)) ListProgressMapFinished.push_back(mapevent);
}

bool ProgressionMapEventManager::IsFinished(MapEvent mapevent) const { return Contains(ListProgressMapFinished, mapevent); }

// An event with no saved position counts as complete. Otherwise reaching the target is enough, so
// 5 of 5 and 7 of 5 both pass, and a target of 0 is met at once.
bool ProgressionMapEventManager::IsCompleteProgress(MapEvent mapevent) const {
    if (!Positions().ContainsKey(mapevent)) return true;
    ProgressionUserInfo info = Positions().GetData(mapevent);
    return info.CurrentFragmentProgression >= info.TargetFragmentProgression;
}

// Walks forward from nextIndex, storing the position at each step, until it meets a node whose
// item is not taken, a node that is no item, or the end of the road. Fragments restart at 0, so a
// surplus from the last node is not carried over.
void ProgressionMapEventManager::SetupNextProgress(int nextIndex, MapEvent mapevent) {
    // Default stands for the main road, whose position is not kept among the event positions.
    if (mapevent == MapEvent::Default) {
        engine::Log::Error("This should not setup while not yet set_CurrentMapEvent");
        return;
    }
    _CurrentMapEvent = mapevent;
    EnsureEntry(mapevent);
    const ProgressionMap* road = RoadOf(mapevent);
    const std::size_t ordered = road ? road->ListProgressUnlockInOrder.size() : 0;
    const std::size_t loopCount = road ? road->ListProgressLoop.size() : 0;
    // Counts the taken loop nodes met in this call. With 3 loop nodes all taken, the walk skips
    // three and ends the road at the fourth loop index.
    std::size_t loopSkipped = 0;
    for (int index = nextIndex;; ++index) {
        ProgressionUserInfo info = Positions().GetData(mapevent);
        info.CurrentIndexProgression = index;
        info.CurrentFragmentProgression = 0;
        // Stored before the node is looked up, so a finished road keeps the index just past its
        // last node. If a later road has a node there, Realign can move the player onto it.
        Service().SetEventRoadPosition(mapevent, info);
        std::optional<ProgressUnlockItem> node = GetCurrentProgressItem(info, mapevent);
        // A loop whose every node is taken would be walked for ever: it ends the road.
        if (!node || (loopCount > 0 && loopSkipped >= loopCount)) {
            engine::Log::Info("Is it the end? {0}", MapEventName(mapevent));
            FinishProgressMap(mapevent);
            Service().Save(false);
            return;
        }
        if (RoadItems::IsItemType(node->type) && RoadItems::IsTaken(node->type, node->id)) {
            engine::LogDebug("Call IsItemCollected");
            // Taken ordered nodes are not counted, because the ordered part is finite and cannot
            // hold the walk for ever.
            if (static_cast<std::size_t>(index) >= ordered) ++loopSkipped;
            continue;
        }
        // A coin node, or an unknown type, keeps the old reward fields at the new index.
        if (RoadItems::IsItemType(node->type)) Service().SetEventRoadPosition(mapevent, PositionOn(index, *node));
        // Saving happens when the walk has settled, not at each skipped node.
        Service().Save(false);
        return;
    }
}

// Brings one event's saved position up to date: starts the road if it never began, repairs earlier
// rewards, then either realigns an unfinished node or passes a finished one and moves on.
void ProgressionMapEventManager::RefreshProgressStatus(bool isMoveToNextProgress, MapEvent mapevent) {
    EnsureEntry(mapevent);
    // An empty reward id marks a position that was never placed on an item node, so the road
    // starts from index 0.
    if (Positions().GetData(mapevent).CurrentIDProgression.empty()) {
        SetupNextProgress(0, mapevent);
        return;
    }
    // RecheckOldLevel adds the event to this list once it has gone through the road, so the repair
    // is not repeated at every refresh.
    if (!Contains(ListProgressionCatchUp, mapevent)) RecheckOldLevel(mapevent);
    if (!IsCompleteProgress(mapevent)) {
        Realign(mapevent);
        return;
    }
    PassReward(mapevent);
    // The reward is already passed here, but the position stays on the completed node, so a later
    // refresh comes through PassReward again.
    if (!isMoveToNextProgress) return;
    // A finished road moves on only when CheckNewData reports something for the current content.
    if (IsFinished(mapevent) && !RoadItems::CheckNewData(Content())) {
        engine::Log::Error("Out of new content");
        FinishProgressMap(mapevent);
        return;
    }
    SetupNextProgress(Positions().GetData(mapevent).CurrentIndexProgression + 1, mapevent);
}

// Handles a road that changed after the position was saved: the index wins over the stored reward.
// If index 4 was saved with item "a" and the road now has "b" there, the player is put on "b" with
// a fresh position. Past the end of the road nothing is changed.
void ProgressionMapEventManager::Realign(MapEvent mapevent) {
    ProgressionUserInfo stored = Positions().GetData(mapevent);
    std::optional<ProgressUnlockItem> node = GetCurrentProgressItem(stored, mapevent);
    if (!node || node->id == stored.CurrentIDProgression) return;
    engine::Log::Error("reverse to match progression {} == {}", stored.CurrentIDProgression, node->id);
    Service().SetEventRoadPosition(mapevent, PositionOn(stored.CurrentIndexProgression, *node));
}

void ProgressionMapEventManager::PassReward(MapEvent mapevent) {
    ProgressionUserInfo info = Positions().GetData(mapevent);
    // Both names refer to the local copy, so they stay valid while the calls below change the
    // saved document.
    const std::string& id = info.CurrentIDProgression;
    const std::string& type = info.CurrentTypeProgression;
    // A map needs more than the passed mark: it is also unlocked and the ocean map activated.
    // Other types go to RoadItems::PassItem, whose false result is logged as an unknown type.
    if (type == "map") {
        UserDataService& s = Service();
        s.PassProgressMap(id);
        s.UnlockMap(id);
        s.ActivateOceanMap();
        s.Save(false);
    } else if (!RoadItems::PassItem(type, id)) {
        engine::Log::Error("unknow type {}", type);
    }
}

// Passes again each ordered item before the current position that is not marked as passed, for
// example one put into the road behind the player.
void ProgressionMapEventManager::RecheckOldLevel(MapEvent mapevent) {
    const ProgressionMap* road = RoadOf(mapevent);
    // Returns without marking the event as caught up, so a refresh after the road has loaded still
    // does the work.
    if (!road) {
        engine::LogDebug("Progression didn't active, skip");
        return;
    }
    EnsureEntry(mapevent);
    UserDataService& s = Service();
    const auto& inOrder = road->ListProgressUnlockInOrder;
    // The current node is left out because it is still being earned. The limit also covers a
    // player in the loop: at index 12 with 10 ordered nodes, the first 10 are checked and loop
    // nodes are not.
    int end = std::min<int>(Positions().GetData(mapevent).CurrentIndexProgression, static_cast<int>(inOrder.size()));
    for (int i = 0; i < end; ++i) {
        const ProgressUnlockItem& node = inOrder[i];
        // Nodes already passed are skipped, so running this twice does not unlock a map or call
        // the hook again for them.
        if (node.id.empty() || !RoadItems::IsItemType(node.type) || RoadItems::IsPassed(node.type, node.id)) continue;
        if (node.type != "map") {
            RoadItems::PassItem(node.type, node.id);
            continue;
        }
        s.PassProgressMap(node.id);
        s.UnlockMap(node.id);
        s.ActivateOceanMap();
        s.Save(false);
        ServiceHooks::Call(ServiceHooks::UnlockMapEvent, node.id);
    }
    ListProgressionCatchUp.push_back(mapevent);
}
