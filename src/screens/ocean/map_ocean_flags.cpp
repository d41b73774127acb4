// The ocean map's tutorial flags, kept in the preference store under a key per map.
#include "screens/ocean/map_ocean.h"

#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"

namespace {

constexpr const char* kFinishedKey = "MapOceanTutorialFinished_";
constexpr const char* kEventKey = "MapOceanTutorialFinished_event_";

}  // namespace

std::string MapOcean::LastMapIdUnlocked() {
    auto service = UserDataService::instance();
    if (!service || !service->userData || service->userData->listMapUnlocked.empty()) return {};
    return service->userData->listMapUnlocked.back();
}

bool MapOcean::IsFinishTutorial() {
    std::string last = LastMapIdUnlocked();
    // A mini game ahead of the first map leaves the list empty: nothing to introduce.
    if (last.empty()) return true;
    return PlayerPrefsHelper::GetInt(kFinishedKey + last, 0) > 0;
}

void MapOcean::IsFinishTutorial(bool value) {
    std::string last = LastMapIdUnlocked();
    if (last.empty()) return;
    PlayerPrefsHelper::SetInt(kFinishedKey + last, value ? 1 : 0);
    PlayerPrefsHelper::Save();
}

bool MapOcean::IsShowTutorialEvent(const std::string& mapIdSelected) {
    auto config = GameConfigManager::instance();
    const MapData* map = config && config->FishDataConfig ? config->FishDataConfig->GetMapById(mapIdSelected) : nullptr;
    if (!map || map->ShopData.MapEvent == MapEvent::Default) return false;
    return PlayerPrefsHelper::GetInt(kEventKey + mapIdSelected, 0) <= 0;
}

void MapOcean::SetFinishTutorialEvent(const std::string& mapIdSelected) {
    PlayerPrefsHelper::SetInt(kEventKey + mapIdSelected, 1);
    PlayerPrefsHelper::Save();
}
