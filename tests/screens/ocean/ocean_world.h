#pragma once
// The menu scene of the home tests with the road built from the shipped table, and
// the ocean map's helpers: open it from a screen, find a card, tap an element as a
// finger would, press the back key.
#include "../home_world.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "progression/progression_map_manager.h"
#include "save/player_prefs_helper.h"
#include "screens/ocean/chose_ocean_popup.h"
#include "screens/ocean/map_ocean.h"
#include "screens/ocean/ocean_child.h"
#include "screens/ocean/ocean_tutorial.h"

#include <string>

namespace testing_ocean {

inline testing_support::GameViewsWorld::Setup OceanSetup() {
    testing_support::GameViewsWorld::Setup s;
    s.folder = "bladefin_ocean";
    s.strings = true;
    return s;
}

struct OceanWorld : testing_home::InstalledPictures, testing_support::GameViewsWorld {
    ProgressionMapManager* road = nullptr;

    OceanWorld() : GameViewsWorld(OceanSetup()) {
        road = t->CreateObject("ProgressionMapManager")->AddComponent<ProgressionMapManager>();
        road->Init();
        t.Frames(1);
    }

    // The home screen alone, its first arrival's newbie pack taken as offered.
    ChoseFish* OpenHome() {
        PopupManager::Instance()->isShowNewbiePopup = true;
        gui->ShowGUI(GFramework::GUI::GUIName::GUI_ChoseFishHandler);
        t.Frames(2);
        return gui->GetGUI<ChoseFish>(GFramework::GUI::GUIName::GUI_ChoseFishHandler);
    }
    MapOcean* Ocean() { return gui->GetGUI<MapOcean>(GFramework::GUI::GUIName::GUI_MapOceanHandler); }
    MapOcean* OpenOcean(OceanTutorial::Placement from) {
        gui->ShowGUI(GFramework::GUI::GUIName::GUI_MapOceanHandler, {from});
        t.Frames(2);
        return Ocean();
    }
    OceanChild* Card(const std::string& mapId) {
        for (auto& c : Ocean()->OceanChilds)
            if (c && c->mapId == mapId) return c.Get();
        return nullptr;
    }
    // The map's tutorial as done, so the chart opens without its overlay.
    void FinishTutorialOf(const std::string& mapId) { PlayerPrefsHelper::SetInt("MapOceanTutorialFinished_" + mapId, 1); }
    // A touch on the middle of an element, whatever it is named.
    void TapAt(engine::Object& element) {
        glm::vec2 at = element.GetComponent<engine::RectTransform>()->WindowCenter();
        t->Input().Press(0, at);
        t.Frames(1);
        t->Input().Release(0);
        t.Frames(1);
    }
    void Back() {
        t->Input().KeyDown(engine::Key::Escape);
        t.Frames(1);
        t->Input().KeyUp(engine::Key::Escape);
        t.Frames(2);
    }
};

}  // namespace testing_ocean
