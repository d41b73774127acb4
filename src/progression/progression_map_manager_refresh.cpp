// The main road: passing a full node, the level-up report, moving on, and the
// once-a-run catch-up over earlier nodes.
#include "progression/progression_map_manager.h"

#include "data/fish_data_config.h"
#include "data/map_data.h"
#include "engine/core/log.h"
#include "framework/components/development.h"
#include "offers/iap_manager.h"
#include "offers/service_hooks.h"
#include "progression/road_items.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"

#include <fmt/format.h>

namespace {

UserDataService& Service() { return *UserDataService::Instance(); }

// The level-up report's reward source of each item type; a coin node has none.
const char* RewardSource(const std::string& type) {
    // These words repeat the type constants of the header as plain text. If a constant changes and
    // this list does not, the source becomes null and ReportLevelUp leaves out its two analytics
    // events.
    if (type == "fish") return "Unlock_Fish";
    if (type == "blade") return "Unlock_Blade";
    if (type == "trail") return "Unlock_Trail";
    if (type == "map") return "Unlock_Ocean";
    if (type == "minigame") return "MiniGame_Unlock";
    return nullptr;
}

}  // namespace

// Compares with "at least", so extra fragments still fill the node: 12 of 10 is full, 9 of 10 is
// not. A target of 0 is full at once.
bool ProgressionMapManager::CompleteNode() const {
    const UserData& user = *Service().userData;
    return user.CurrentFragmentProgression >= user.TargetFragmentProgression;
}

void ProgressionMapManager::RefreshProgressStatus(bool isMoveToNextProgress, bool isEndGame) {
    if (!progressMap) return;
    const UserData& user = *Service().userData;
    // An empty id means that the player has no node yet. They are placed on the first one and the
    // call ends, so nothing is passed in the same call.
    if (user.CurrentIDProgression.empty()) {
        SetupNextProgress(0);
        return;
    }
    if (!isCatchUp) RecheckOldLevel();
    Development::Log(fmt::format("isEnd {}", isEndGame), Development::LogType::Error);
    // A refresh at match start never passes a node.
    if (!isEndGame || !CompleteNode()) return;
    // Must run before SetupNextProgress, which overwrites the id and type read here. When the
    // caller does not ask to move, the node stays current and full, and a later call comes through
    // here again; PassReward then finds the item passed and does nothing.
    PassReward();
    if (!isMoveToNextProgress) return;
    // Reported before the move, because the level number is taken from the index the player still
    // stands on.
    ReportLevelUp(user.CurrentTypeProgression);
    Service().ResetMatchesTowardsLevelProgress();
    // A finished road moves on only if the content holds a road fish, blade or map that is not
    // passed yet. Otherwise the player stays on the filled node.
    if (!isFinishProgressMap || RoadItems::CheckNewData(Content())) {
        SetupNextProgress(user.CurrentIndexProgression + 1);
    } else {
        engine::Log::Info("Out of new content");
        isFinishProgressMap = true;
    }
}

void ProgressionMapManager::PassReward() {
    const UserData& user = *Service().userData;
    // Copies, so that the id and type hold still while the calls below write to the saved
    // document.
    const std::string id = user.CurrentIDProgression;
    const std::string type = user.CurrentTypeProgression;
    if (type == coinType) return;  // the reached-item offer pays its coins
    // An unknown type grants nothing, but it does not stop RefreshProgressStatus from moving the
    // player on.
    if (!RoadItems::IsItemType(type)) {
        engine::Log::Error("unknow type {}", type);
        return;
    }
    if (RoadItems::IsPassed(type, id)) return;
    if (type == miniGameType) {
        // Pending: Play starts this mini game next.
        const MiniGameData* game = Content().GetMiniGameById(id);
        // When the content has no such mini game, the player's current mini game level is kept.
        Service().SetPendingMiniGame(id, game ? game->MiniGameLevel : user.CurrMiniGameLevel);
    }
    if (type == mapType) PassMap(id);
    else RoadItems::PassItem(type, id);
}

// Passes and unlocks the map and saves before the unlock event is raised, so a listener finds the
// map already recorded. Online mode is turned on only for a PvP map that the content holds.
void ProgressionMapManager::PassMap(const std::string& id) {
    UserDataService& s = Service();
    if (id == "atlantic") IAPManager::Instance()->SetPackExpire(IAPManager::offer1000goldPack);
    s.ActivateOceanMap();
    s.PassProgressMap(id);
    s.UnlockMap(id);
    const MapData* map = Content().GetMapById(id);
    if (map && map->MapMode == MapMode::PvP) s.ActiveOnlineMode();
    s.Save(true);
    ServiceHooks::Call(ServiceHooks::UnlockMapEvent, id);
}

// Reports each level once, guarded by a mark in the preference store. Index 4 is level 5 and uses
// the key "progress_level_up_5"; when that holds anything but 0, the method returns at once.
void ProgressionMapManager::ReportLevelUp(const std::string& type) {
    const UserData& user = *Service().userData;
    int n = user.CurrentIndexProgression + 1;
    std::string key = fmt::format(fmt::runtime(levelUpKeyFormat), "progress_level_up", n);
    if (PlayerPrefsHelper::GetInt(key, 0) != 0) return;
    // A coin node has no source and skips the two analytics events. The mark, the level hooks and
    // the flush below still happen for it.
    if (const char* source = RewardSource(type)) {
        platform::AnalyticsParams params{{"level_id", std::to_string(n)},
                                         {"reward_source", std::string(source)},
                                         {"game_count_last_level_up", std::to_string(user.GameCountBetweenLevelProgress)}};
        ServiceHooks::Call(ServiceHooks::LogEvent, "progress_level_up", params, ServiceHooks::FIREBASE);
        ServiceHooks::Call(ServiceHooks::AppsFlyerLogEvent, "new_level_" + std::to_string(n));
    }
    PlayerPrefsHelper::SetInt(key, 1);
    ServiceHooks::Call(ServiceHooks::Day0UserGetLevel, n);
    ServiceHooks::Call(ServiceHooks::PassLevelEvent, n);
    PlayerPrefsHelper::Save();
}

void ProgressionMapManager::RecheckOldLevel() {
    if (!progressMap) return;
    UserDataService& s = Service();
    const auto& inOrder = progressMap->ListProgressUnlockInOrder;
    // Only nodes before the current one are caught up: index 3 covers nodes 0, 1 and 2. The index
    // can run past the ordered list, so the list's size caps it.
    int end = std::min<int>(s.userData->CurrentIndexProgression, static_cast<int>(inOrder.size()));
    for (int i = 0; i < end; ++i) {
        const ProgressUnlockItem& node = inOrder[i];
        if (node.id.empty() || !RoadItems::IsItemType(node.type) || RoadItems::IsPassed(node.type, node.id)) continue;
        if (node.type != mapType) {
            RoadItems::PassItem(node.type, node.id);
            continue;
        }
        // PassItem does not handle maps, so the map steps are done here. Unlike PassMap, this
        // touches neither the offer pack nor online mode.
        s.PassProgressMap(node.id);
        s.ActivateOceanMap();
        s.UnlockMap(node.id);
        s.Save(false);
        ServiceHooks::Call(ServiceHooks::UnlockMapEvent, node.id);
    }
    // Held in memory only, so the catch-up runs again in the next run of the game.
    isCatchUp = true;
}
