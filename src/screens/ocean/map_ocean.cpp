/*
 * Runs the sea chart from opening to starting a match. Show resets the popups and tutorial,
 * refreshes the cards from the saved user data and hooks their taps to OnOceanChildClicked. A tap
 * uses the map's mode to pick a popup, whose callback starts the game, or queues the relic message
 * instead. IsFinishTutorial gates the overlay, the banner ads and the back key, so they agree on
 * whether a new map is still being introduced.
 */
#include "screens/ocean/map_ocean.h"

#include "app/game_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/object.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/ocean/chose_ocean_popup.h"
#include "screens/ocean/ocean_child.h"
#include "services/ads/ads_manager.h"

#include <algorithm>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

void PressSound() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
}

// True only when the GUI manager has a lobby handler; the button's visibility and its click both
// rely on this test.
bool OnlineRoomsBuilt() {
    auto gui = GUIManagerBase::instance();
    return gui && gui->Handler(GUIName::GUI_LobbyHandler);
}

}  // namespace

void MapOcean::Bind(engine::Binder& bind) {
    bind.Field("choseMapPopup", choseMapPopup).Field("choseGoldenFishMapPopup", choseGoldenFishMapPopup);
    bind.Field("choseDreamMapPopup", choseDreamMapPopup).Field("choseRuinsMapPopup", choseRuinsMapPopup);
    bind.Field("choseRelicMapPopup", choseRelicMapPopup);
    bind.Field("tutorial", tutorial).Field("OnlinePvPGo", OnlinePvPGo);
    bind.Field("control", control).Field("content", content);
    bind.Action("OnOnlineClick", &MapOcean::OnOnlineClick);
    bind.Action("OnCloseClicked", &MapOcean::OnCloseClicked);
    // The map cards, in the file's order.
    std::vector<OceanChild*> children;
    GetObject().GetComponentsInChildren(children, true);
    OceanChilds.assign(children.begin(), children.end());
    if (tutorial) {
        tutorial->control = control;
        tutorial->srollChildMap_content = content;
    }
}

std::vector<ChoseOceanPopup*> MapOcean::Popups() const {
    return {choseMapPopup.Get(), choseGoldenFishMapPopup.Get(), choseDreamMapPopup.Get(), choseRuinsMapPopup.Get(),
            choseRelicMapPopup.Get()};
}

bool MapOcean::Show(const GUIParams& parameters) {
    // The placement comes boxed as itself or as its number.
    if (!parameters.empty()) {
        // A value of another type, a number outside 0 to 3 or an empty list leaves placement as it
        // was, which is Home at first. A boxed 2 becomes the enum value numbered 2.
        if (const auto* given = std::any_cast<OceanTutorial::Placement>(&parameters.front())) placement = *given;
        else if (const auto* number = std::any_cast<int>(&parameters.front()); number && *number >= 0 && *number <= 3)
            placement = static_cast<OceanTutorial::Placement>(*number);
    }
    auto game = GameService::instance();
    if (OnlinePvPGo) OnlinePvPGo->SetActive(game && game->FirebaseRemoteConfig.AB_PvP2 && OnlineRoomsBuilt());
    for (ChoseOceanPopup* popup : Popups())
        if (popup) popup->Hide();
    curChoseMapPopup.Reset();
    if (tutorial) tutorial->Hide();

    auto service = UserDataService::instance();
    const UserData& user = *service->userData;
    for (auto& ref : OceanChilds) {
        OceanChild* child = ref.Get();
        if (!child) continue;
        child->OnChildCallback = engine::Callback<OceanChild*>(this, [this](OceanChild* c) { OnOceanChildClicked(c); });
        child->SetStatus(child->mapId == user.MapIdSelected);
        // The selection mark compares mapId, but the lock looks for the card's object name in this
        // list, so the card's element has to be named as the map's id appears there.
        const auto& unlocked = user.listMapUnlocked;
        child->SetUnlock(std::find(unlocked.begin(), unlocked.end(), child->GetObject().name) != unlocked.end());
    }
    if (control) control->SetActive(true);
    // Both calls can run in one Show: with Minigame placement and a pending tutorial, the second
    // comes last and carries the map id. With no map unlocked only the first can run, since
    // IsFinishTutorial then reads true.
    if (tutorial && placement == OceanTutorial::Placement::Minigame) tutorial->Show(OceanTutorial::Placement::Minigame, "");
    if (tutorial && !IsFinishTutorial()) tutorial->Show(placement, LastMapIdUnlocked());
    return GUIBase::Show(parameters);
}

void MapOcean::Hide(const GUIParams& parameters) { GUIBase::Hide(parameters); }

void MapOcean::OnEndShowing() {
    GUIBase::OnEndShowing();
    auto ads = AdsManager::instance();
    if (!ads) return;
    // Banner ads stay hidden until the newest map's tutorial is finished.
    if (IsFinishTutorial()) ads->ShowBannerAds();
    else ads->HideBannerAds();
}

void MapOcean::OnBackKeyAndroid() {
    GUIBase::OnBackKeyAndroid();
    // While the tutorial is pending the key closes nothing here. Afterwards it takes one layer per
    // press: first an open popup, then the map.
    if (!IsFinishTutorial()) return;
    if (ChoseOceanPopup* popup = curChoseMapPopup.Get(); popup && popup->IsShown()) {
        popup->Hide();
        return;
    }
    OnCloseClicked();
}

void MapOcean::OnOceanChildClicked(OceanChild* child) {
    if (!child) return;
    PressSound();
    auto config = GameConfigManager::instance();
    const MapData* map = config ? config->FishDataConfig->GetMapById(child->mapId) : nullptr;
    if (!map) return;
    auto gui = GUIManagerBase::instance();
    ChoseOceanPopup* popup = choseMapPopup.Get();
    switch (map->MapMode) {
    case MapMode::GoldenFish: popup = choseGoldenFishMapPopup.Get(); break;
    case MapMode::DreamTowers: popup = choseDreamMapPopup.Get(); break;
    case MapMode::Ruins: popup = choseRuinsMapPopup.Get(); break;
    case MapMode::Relic:
        // Relic has no popup step: its message is a screen of its own, and the return leaves
        // curChoseMapPopup untouched.
        if (gui) gui->ShowGUIQueue(GUIName::GUI_MapRelicMessageHandler);
        return;
    default: break;
    }
    curChoseMapPopup = popup;
    if (!popup) return;
    popup->Show(child->mapId, false);
    std::string mapId = child->mapId;
    // The save is read when the player confirms, not when the popup opens, so a fish or blade
    // changed in between is the one played.
    popup->OnChoseOceanCallback = engine::Callback<std::string>(this, [](std::string id) {
        auto service = UserDataService::instance();
        auto game = GameService::instance();
        if (!service || !game) return;
        const UserData& user = *service->userData;
        game->PlayGame(user.PlayerName, user.FishIdSelected, user.BladeIdSelected, id);
    });
}

void MapOcean::OnOnlineClick() {
    PressSound();
    // Online rooms are not part of this build: the button is hidden then.
    if (!OnlineRoomsBuilt()) return;
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_LobbyHandler);
}

void MapOcean::OnCloseClicked() {
    PressSound();
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_MapOceanHandler);
}

void MapOcean::HideAllPopup() {
    for (ChoseOceanPopup* popup : {choseMapPopup.Get(), choseGoldenFishMapPopup.Get(), choseDreamMapPopup.Get()})
        if (popup) popup->Hide();
    if (tutorial) tutorial->Hide();
}
