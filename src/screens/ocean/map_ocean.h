#pragma once
// The ocean map: a sea chart that scrolls sideways with one card per map. The
// selected map is marked, maps not yet unlocked are greyed and locked with the
// road level that opens them, and tapping an open map shows its choice popup,
// from which Play starts a match there. It also hosts the guided overlay that
// introduces each newly unlocked map, and keeps that overlay's flags.
#include "framework/gui/gui_base.h"
#include "screens/ocean/ocean_tutorial.h"

#include <string>
#include <vector>

namespace engine {
class Binder;
class Object;
}  // namespace engine

class ChoseOceanPopup;
class OceanChild;

class MapOcean : public GFramework::GUI::GUIBase {
public:
    // Opened with one boxed OceanTutorial::Placement instead of a record.
    struct Data {};

    // The tutorial of the newest unlocked map is done. With no map unlocked there is
    // nothing to introduce, so it reads as done (and writing it changes nothing).
    static bool IsFinishTutorial();
    static void IsFinishTutorial(bool value);
    // The map unlocked most recently (empty when none is).
    static std::string LastMapIdUnlocked();
    // The result screen's hint for an event map is due: the map belongs to an event
    // and its hint was never finished.
    static bool IsShowTutorialEvent(const std::string& mapIdSelected);
    static void SetFinishTutorialEvent(const std::string& mapIdSelected);

    std::vector<engine::Ref<OceanChild>> OceanChilds;
    engine::Ref<ChoseOceanPopup> choseMapPopup, choseGoldenFishMapPopup, choseDreamMapPopup, choseRuinsMapPopup,
        choseRelicMapPopup;
    engine::Ref<OceanTutorial> tutorial;
    engine::Ref<engine::Object> OnlinePvPGo;
    // The chart's content (hidden under the tutorial's first step) and its map list.
    engine::Ref<engine::Object> control;
    engine::Ref<engine::Object> content;
    OceanTutorial::Placement placement = OceanTutorial::Placement::Home;

    void Bind(engine::Binder& bind);

    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;

    ChoseOceanPopup* CurChoseMapPopup() const { return curChoseMapPopup.Get(); }

    void OnOceanChildClicked(OceanChild* child);
    void OnOnlineClick();
    void OnCloseClicked();
    void HideAllPopup();

private:
    std::vector<ChoseOceanPopup*> Popups() const;
    engine::Ref<ChoseOceanPopup> curChoseMapPopup;
};
