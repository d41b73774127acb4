// The coordinator's side of online rooms: the lobby and the room opened and left,
// the start of a room match on event 11 and its end of loading on event 12.
#include "app/game_service.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "match/game_play_manager.h"  // layering: the coordinator ends a room match it started
#include "online/lobby_screen.h"  // layering: the coordinator opens the online views it owns the callbacks of
#include "online/multiplayer_manager.h"  // layering: the coordinator starts and ends room matches
#include "online/room_screen.h"  // layering: the coordinator opens the online views it owns the callbacks of
#include "online/waiting_to_play_popup.h"  // layering: the coordinator opens the online views it owns the callbacks of
#include "platform/services.h"
#include "platform/reachability.h"
#include "progression/progression_map_manager.h"
#include "save/user_data_service.h"
#include "services/locale/location_service.h"

#include <nlohmann/json.hpp>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {
// A setup without platform services counts as online, as in the match launch.
bool Reachable() {
    return !platform::Services::HasCurrent() || platform::Services::Current().Reachability().IsReachable();
}
}  // namespace

bool GameService::OnlineMatchReady() { return false; }

// Does nothing unless the manager is connected and in the lobby, so IGoToMain can call it on each
// return to the menu. The listener is removed before the disconnect is asked for; otherwise
// leaving on purpose could run DisconnectToHome and start a second trip home.
void GameService::TryDisconnect() {
    auto manager = MultiplayerManager::instance();
    if (!manager || !manager->IsConnected() || !manager->IsConnectToLobby()) return;
    manager->RemoveDisconnectListener(disconnectListener_);
    disconnectListener_ = 0;
    manager->TryDisconnect();
}

// Reacts to a lost connection only while a gameplay driver exists; without one the current view
// stays. The match is cleared before the menu scene is loaded.
void GameService::DisconnectToHome() {
    if (!GamePlayManager::IsInstanceValid()) return;
    GamePlayManager::Instance()->ClearAll();
    Home();
}

// Opens the lobby and hooks its buttons to the coordinator: a created room leads to the waiting
// room, and leaving leads home. The text id in forceLeaveMsg tells the screen why the player was
// sent back, and is empty on an ordinary opening. The listener is set even when there is no view
// manager.
void GameService::OpenLobby(const std::string& forceLeaveMsg) {
    auto manager = MultiplayerManager::Instance();
    // One listener is enough: a second opening replaces the first.
    manager->RemoveDisconnectListener(disconnectListener_);
    disconnectListener_ = manager->SetDisconnectListener(this, [this] { DisconnectToHome(); });
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    LobbyScreen::Data data;
    data.OnFinishCreateRoom = engine::Callback<>(this, [this] { OpenWaitingRoom(); });
    data.OnLeaveOnlineLobby = engine::Callback<>(this, [this] { CloseWaitingRoom(); });
    data.ForceLeaveMsg = forceLeaveMsg;
    gui->ShowGUI(GUIName::GUI_LobbyHandler, {data});
}

// The lobby opens first and the menu views are hidden after it. Each one is tested, since which of
// them is showing depends on where the player came from.
void GameService::StartLobby() {
    OpenLobby("");
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    for (int view : {static_cast<int>(GUIName::GUI_MapOceanHandler), static_cast<int>(GUIName::GUI_ChoseFishHandler),
                     static_cast<int>(GUIName::GUI_EndGameV2Handler)})
        if (gui->IsShowed(view)) gui->HideGUI(view);
}

void GameService::SceneToLobby() { Start(&GameService::ISceneToLobby); }

// The order matters: the views are closed after the scene load and before the lobby opens, since a
// later CloseAll would close the lobby too.
engine::Routine GameService::ISceneToLobby() {
    co_await ILoadScene("Main", {});
    if (auto gui = GUIManagerBase::instance()) gui->CloseAll();
    OpenLobby("");
}

// The lobby is hidden and the room takes its place. Its three callbacks start the match, return to
// the lobby by choice, or return with the message for a forced exit.
void GameService::OpenWaitingRoom() {
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    gui->HideGUI(GUIName::GUI_LobbyHandler);
    RoomScreen::Data data;
    data.OnClickPlay = engine::Callback<>(this, [this] { StartMultiplayer(); });
    data.OnClickLeave = engine::Callback<>(this, [this] { StartLobby(); });
    data.OnForceLeave = engine::Callback<>(this, [this] { ForceReturnLobby(); });
    gui->ShowGUI(GUIName::GUI_RoomHandler, {data});
}

// The lobby is left before the connection is dropped, and the home view is opened in between. This
// calls the manager's own TryDisconnect, not the coordinator's, so the disconnect listener stays
// registered until the next OpenLobby or TryDisconnect.
void GameService::CloseWaitingRoom() {
    auto manager = MultiplayerManager::Instance();
    manager->OnClickLeaveLobby();
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_ChoseFishHandler);
    manager->TryDisconnect();
}

void GameService::ForceReturnLobby() {
    OpenLobby("ID_GUI_LOBBY_HOST_KICK");
    if (auto gui = GUIManagerBase::instance(); gui && gui->IsShowed(GUIName::GUI_ChoseFishHandler))
        gui->HideGUI(GUIName::GUI_ChoseFishHandler);
}

// Loads nothing itself: it only raises the room event. The match set-up happens in
// OnLoadLevelMultiplayer, when the handler registered by SetShowLoadingLevel runs.
void GameService::StartMultiplayer() { MultiplayerManager::Instance()->RaiseEventShowLoadingLevel(); }

// The handler captures this, so RemoveShowLoadingLevel must run before the coordinator goes away.
// Values in the event that are not strings are skipped, which means the positions in payload may
// differ from those in the event.
void GameService::SetShowLoadingLevel() {
    MultiplayerManager::Instance()->SetRaiseEventAction(RoomEventCode::ShowLoadingGameplayEventCode,
                                                        [this](const platform::RoomEvent& e) {
                                                            std::vector<std::string> payload;
                                                            for (auto& v : e.content)
                                                                if (auto* s = std::get_if<std::string>(&v)) payload.push_back(*s);
                                                            OnLoadLevelMultiplayer(payload);
                                                        });
}

// The event's content is ignored; its arrival alone ends the loading view. The captured this needs
// RemoveHideLoadingLevel in the same way.
void GameService::SetHideLoadingLevel() {
    MultiplayerManager::Instance()->SetRaiseEventAction(RoomEventCode::HideLoadingGameplayEventCode,
                                                        [this](const platform::RoomEvent&) { OnFinishLoadLevelMultiplayer(); });
}

void GameService::RemoveShowLoadingLevel() {
    MultiplayerManager::Instance()->RemoveRaiseEventAction(RoomEventCode::ShowLoadingGameplayEventCode);
}

void GameService::RemoveHideLoadingLevel() {
    MultiplayerManager::Instance()->RemoveRaiseEventAction(RoomEventCode::HideLoadingGameplayEventCode);
}

void GameService::OnLoadLevelMultiplayer(const std::vector<std::string>& botNamesJson) {
    auto manager = MultiplayerManager::Instance();
    // Cleared before the payload is looked at, so names from an earlier match do not survive when
    // this one brings none or cannot be read.
    manager->ListBotNameCache.clear();
    if (!botNamesJson.empty()) {
        // Only the first string is read, as a JSON array. With exceptions turned off, malformed
        // text gives a discarded value that is not an array, and the list stays empty. From
        // [{"Name":"Ann","Country":"FR"},{"Country":"US"}] one entry is kept, since a name is
        // required and a country is not.
        auto parsed = nlohmann::json::parse(botNamesJson[0], nullptr, false);
        if (parsed.is_array())
            for (auto& entry : parsed)
                if (entry.is_object() && entry.value("Name", nlohmann::json()).is_string()) {
                    NameInfo name;
                    name.Name = entry["Name"].get<std::string>();
                    if (entry.contains("Country") && entry["Country"].is_string()) name.Country = entry["Country"].get<std::string>();
                    manager->ListBotNameCache.push_back(name);
                }
    }
    // The player's details go into the session before the match view opens, and the start event is
    // logged last.
    manager->SetPlayerInfoToSession();
    ShowGamePlayMultiplayer();
    manager->LogEventGameStart();
}

// Locks the room, then refreshes the road and moves the match counters. The mode, the waiting
// popup and the start timer follow only if the network is reachable; the counters have already
// moved by then.
void GameService::ShowGamePlayMultiplayer() {
    auto manager = MultiplayerManager::Instance();
    manager->LockCurrentRoom();
    auto users = UserDataService::Instance();
    ProgressionMapManager::Instance()->RefreshProgressStatus(true, false);
    users->CountPlayedMatch();
    users->CountMatchTowardsLevelProgress();
    if (!Reachable()) return;
    GameplayMode = GameMode::Multiplayer;
    if (auto location = LocationService::instance()) location->RefeshLocation();
    if (auto gui = GUIManagerBase::instance()) {
        // Closing comes first, because the waiting popup would otherwise be closed along with the
        // rest.
        gui->CloseAll();
        WaitingToPlayPopup::Data data;
        data.ListBot = manager->GetListBotNameInfo();
        gui->ShowGUI(GUIName::GUI_WaitingToPlayHandler, {data});
    }
    Start(&GameService::IWaitOnlineStart);
}

engine::Routine GameService::IWaitOnlineStart() {
    // The room match itself is not in this build: once the start is overdue every
    // member is told to abandon the room, and each goes back to the lobby.
    co_await engine::Wait::RealSeconds(kOnlineStartSeconds);
    // The manager is looked up again after the wait, as it may have gone in the meantime. The room
    // is abandoned only if the server still marks the match as loading, so a match that started or
    // was left in time is not disturbed.
    auto manager = MultiplayerManager::instance();
    if (!manager || !manager->Server || !manager->Server->matchLoading) co_return;
    engine::Log::Warn("The room match did not start in time: the room is abandoned");
    manager->RaiseEventWithContent(RoomEventCode::HostLeaveEventCode, {}, platform::RoomReceivers::All);
}

// Closes the waiting popup together with any other open view once loading has ended.
void GameService::OnFinishLoadLevelMultiplayer() {
    if (auto gui = GUIManagerBase::instance()) gui->CloseAll();
}
