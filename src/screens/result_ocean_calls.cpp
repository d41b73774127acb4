#include "screens/result_ocean_calls.h"

#include "framework/gui/gui_handler_base.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "screens/ocean/map_ocean.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace ResultOcean {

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

Placement ResultScreenPlacement() {
    auto gui = GUIManagerBase::instance();
    auto* handler = gui ? gui->Handler(GUIName::GUI_EndGameEndlessHandler) : nullptr;
    bool endless = handler && (handler->status == GFramework::GUI::GUIStatus::Showing ||
                               handler->status == GFramework::GUI::GUIStatus::Showed);
    return endless ? EndGame_Endless : EndGame;
}

bool IsFinishTutorial() {
    // Without the ocean map there is no tutorial to wait for; with it, the map's
    // own flags decide.
    return !InBuild() || MapOcean::IsFinishTutorial();
}

bool IsShowTutorialEvent(const std::string& mapId) { return MapOcean::IsShowTutorialEvent(mapId); }

void SetFinishTutorialEvent(const std::string& mapId) { MapOcean::SetFinishTutorialEvent(mapId); }

}  // namespace ResultOcean
