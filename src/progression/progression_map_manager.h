#pragma once
// The main progression road, a scene manager of the menu scene that lives for the
// whole run. It builds the road from the road table once at start-up, keeps the
// player's node in the saved document, passes a node's reward when its fragments
// are full, and moves the player on, choosing a substitute reward when a node's own
// item is already taken. Passing and moving are separate calls: the match feed
// passes, the result screen's bar moves on when its animation ends.
#include "data/fish_data.h"
#include "data/blade_data.h"
#include "data/map_data.h"
#include "data/mini_game_data.h"
#include "data/trail_data.h"
#include "framework/singleton/singleton_mono.h"
#include "progression/progression_map.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct FishDataConfig;
struct ProgressionDataConfig;

class ProgressionMapManager : public SingletonMono<ProgressionMapManager> {
public:
    GFRAMEWORK_TYPE_NAME(ProgressionMapManager)

    // The reward type words of the road rows, compared as exact text.
    static constexpr const char* mapType = "map";
    static constexpr const char* fishType = "fish";
    static constexpr const char* bladeType = "blade";
    static constexpr const char* trailType = "trail";
    static constexpr const char* miniGameType = "minigame";
    static constexpr const char* coinType = "coin";
    // The level-up report's preference key, with "progress_level_up" and the level.
    static constexpr const char* levelUpKeyFormat = "{0}_{1}";

    // The road table and the content table; the content holder's when left unset.
    std::shared_ptr<::ProgressionDataConfig> ProgressionDataConfig;
    std::shared_ptr<::FishDataConfig> FishDataConfig;

    bool isCatchUp = false;
    bool isFinishProgressMap = false;

    bool WantsUpdate() const override { return false; }

    // Builds the road from the table and refreshes the player's position.
    void Init();
    void RefreshProgressStatus(bool isMoveToNextProgress, bool isEndGame);
    // The node at the player's position, or none before Init (or past an empty loop list).
    ProgressUnlockItem* CurrentProgressItem();
    void SetupNextProgress(int nextIndex);
    void RecheckOldLevel();
    // The lowest ordered node whose reward is not passed yet, as {id, type}.
    std::optional<std::pair<std::string, std::string>> GetRandomForNext() const;
    // The 1-based position of the first ordered node of that type and id, or -1.
    int GetLevelUnlockItem(const std::string& id, const std::string& type) const;
    // The ordered nodes after the one whose id is curMapId, up to the next map node
    // (from the start when no node has that id).
    std::vector<ProgressUnlockItem> GetAllItemInMap(const std::string& curMapId) const;
    // The content check: where the table names an item the content lacks.
    void RecheckProgressionID() const;
    void FinishProgressMap() { isFinishProgressMap = true; }
    // The first content item of each kind on the main road that is not passed yet
    // (the table's own record), or none.
    const FishData* RandomFishShopItem() const;
    const BladeData* RandomBladeShopItem() const;
    const TrailData* RandomTrailShopItem() const;
    const MapData* RandomMapItem() const;
    const MiniGameData* RandomMinigame() const;

    const ProgressionMap* Road() const { return progressMap ? &*progressMap : nullptr; }

private:
    ::FishDataConfig& Content() const;
    void BuildRoad();
    void PassReward();
    void PassMap(const std::string& id);
    void ReportLevelUp(const std::string& type);
    bool CompleteNode() const;

    std::optional<ProgressionMap> progressMap;
    int _currentIndexProgressItem = -1;
    ProgressUnlockItem* _currentProgressUnlockItem = nullptr;
};
