#pragma once
// The roads of the seasonal map events, a scene manager of the menu scene. Each
// listed event's road is read at start-up from the resource
// "configs/progressionmap_<event name>", and the player's position on it is kept in
// the saved document per event. The rules are the main road's, simplified: a node
// whose item is taken is skipped, and there are no substitutes, surcharges, coin
// nodes, coin bonuses or level-up reports. An event without a road has no nodes, so
// its first setup finishes it.
#include "data/blade_data.h"
#include "data/fish_data.h"
#include "data/map_data.h"
#include "data/map_event.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "framework/singleton/singleton_mono.h"
#include "progression/progression_map.h"
#include "save/progression_user_info.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct FishDataConfig;

class ProgressionMapEventManager : public SingletonMono<ProgressionMapEventManager> {
public:
    GFRAMEWORK_TYPE_NAME(ProgressionMapEventManager)

    static constexpr const char* resourcePrefix = "configs/progressionmap_";

    std::map<MapEvent, ProgressionMap> ListProgressionActive;
    std::vector<MapEvent> ListProgressMapFinished;
    std::vector<MapEvent> ListProgressionCatchUp;
    MapEvent _CurrentMapEvent = MapEvent::Default;
    // Where the road resources are looked for: the engine's content folder unless set.
    std::string contentFolder;

    bool WantsUpdate() const override { return false; }

    // Loads the listed events' roads, a frame apart, and refreshes each; then resets
    // the current event and calls OnCompleted. Start it on this manager.
    engine::Routine Init(std::vector<MapEvent> listMapActive, engine::Callback<> OnCompleted);
    // Reads one event's road resource into ListProgressionActive; false when there is none.
    bool LoadRoad(MapEvent mapEvent);

    // Default is always active; Christmax once the map "xmas" is unlocked; any other
    // event while its road is loaded.
    bool isMapActive(MapEvent mapEvent) const;
    MapEvent CurrentMapEvent() const { return _CurrentMapEvent; }
    void SetCurrentEvent(MapEvent mapevent) { _CurrentMapEvent = mapevent; }

    void RefreshProgressStatus(bool isMoveToNextProgress, MapEvent mapevent);
    void SetupNextProgress(int nextIndex, MapEvent mapevent);
    void RecheckOldLevel(MapEvent mapevent);
    // The node at the position on that event's road, or none.
    std::optional<ProgressUnlockItem> GetCurrentProgressItem(const ProgressionUserInfo& progressinfo, MapEvent mapevent) const;
    void FinishProgressMap(MapEvent mapevent);
    bool IsFinished(MapEvent mapevent) const;

    // The content check of a road: nodes naming items the content lacks.
    void RecheckProgressionID(const ProgressionMap& progressMap) const;
    // The first content item of each kind unlocked by a road and not passed yet.
    const FishData* RandomFishShopItem() const;
    const BladeData* RandomBladeShopItem() const;
    const MapData* RandomMapItem() const;

private:
    ::FishDataConfig& Content() const;
    bool IsCompleteProgress(MapEvent mapevent) const;
    void Realign(MapEvent mapevent);
    void PassReward(MapEvent mapevent);
    const ProgressionMap* RoadOf(MapEvent mapevent) const;
};
