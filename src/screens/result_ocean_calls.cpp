#include "screens/result_ocean_calls.h"

#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace ResultOcean {
namespace {

std::string NewestUnlockedMap() {
    auto users = UserDataService::instance();
    if (!users || !users->userData || users->userData->listMapUnlocked.empty()) return {};
    return users->userData->listMapUnlocked.back();
}

}  // namespace

bool InBuild() {
    auto gui = GUIManagerBase::instance();
    return gui && gui->Handler(GUIName::GUI_MapOceanHandler);
}

bool Open(Placement placement) {
    if (!InBuild()) return false;
    // The map takes its placement as its number.
    GUIManagerBase::instance()->ShowGUI(GUIName::GUI_MapOceanHandler, {static_cast<int>(placement)});
    return true;
}

bool IsFinishTutorial() {
    // Without the ocean map there is no tutorial to wait for.
    if (!InBuild()) return true;
    std::string map = NewestUnlockedMap();
    return map.empty() || PlayerPrefsHelper::GetInt("MapOceanTutorialFinished_" + map) > 0;
}

bool IsShowTutorialEvent(const std::string& mapId) {
    auto config = GameConfigManager::instance();
    const MapData* map = config && config->FishDataConfig ? config->FishDataConfig->GetMapById(mapId) : nullptr;
    if (!map || map->ShopData.MapEvent == MapEvent::Default) return false;
    return PlayerPrefsHelper::GetInt("MapOceanTutorialFinished_event_" + mapId) <= 0;
}

void SetFinishTutorialEvent(const std::string& mapId) {
    PlayerPrefsHelper::SetInt("MapOceanTutorialFinished_event_" + mapId, 1);
    PlayerPrefsHelper::Save();
}

}  // namespace ResultOcean
