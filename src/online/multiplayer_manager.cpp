/*
 * Runs online play through one room client and the ServerCallback component. Requests go to the
 * client; answers to reconnect, lobby and room requests come back through handlers held on Server,
 * so those calls store the callback there before sending anything. Connecting and changing region
 * are routines that poll the client's state behind a spinner and give up after a time bound. The
 * local player's data travels as room properties: SetPlayerInfo publishes them, and
 * GetFishBaseInfo reads the same keys from a member. Client() may answer null, so it is fetched
 * and tested at each use.
 */
#include "online/multiplayer_manager.h"

#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "engine/core/log.h"
#include <nlohmann/json.hpp>
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/names/player_pref_keys.h"
#include "framework/names/tracking_name.h"
#include "match/game_play_manager.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "services/analytics/analytic_service.h"
#include "services/locale/location_service.h"
#include "platform/services.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using platform::RoomValue;

namespace {
// The reconnect and region routines share this one view and nothing is counted here, so a hide
// from either routine is sent even if the other is still waiting.
void ShowSpinner(bool show) {
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    if (show)
        gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    else
        gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
}
}  // namespace

// Looked up on each call instead of being kept in a field, so the routines ask again after every
// wait rather than hold a pointer across frames.
platform::RoomClient* MultiplayerManager::Client() {
    return platform::Services::HasCurrent() ? &platform::Services::Current().Rooms() : nullptr;
}

void MultiplayerManager::OnCreated() {
    // A ServerCallback already on the object is reused; one is added only if the lookup finds
    // none.
    if (!Server) Server = GetObject().GetComponent<ServerCallback>();
    if (!Server) Server = GetObject().AddComponent<ServerCallback>();
}

bool MultiplayerManager::IsConnected() const { return Client() && Client()->IsConnected(); }
bool MultiplayerManager::IsConnectToLobby() const { return Server && Server->isConnectToMaster; }
bool MultiplayerManager::IsRoomMaster() const { return Client() && Client()->IsMasterClient(); }
int MultiplayerManager::GetPing() const { return Client() ? Client()->RoundTripTime() : 0; }
std::string MultiplayerManager::GetCloudRegion() const { return Client() ? Client()->CloudRegion() : std::string(); }

bool MultiplayerManager::IsReadyToJoinLobby() const {
    auto* c = Client();
    engine::Log::Info("Current ClientState = {}", c ? platform::RoomClientStateName(c->State()) : "None");
    return c && c->IsConnectedAndReady();
}

// Has to run before a connection is started: ConnectAfresh does not set the region itself, so
// without this the client would keep its earlier one.
void MultiplayerManager::ApplyRegion() {
    if (auto* c = Client()) c->SetFixedRegion(PlayerPrefsHelper::GetString(PlayerPrefKeys::LastRegionSelected, ""));
}

void MultiplayerManager::ConnectAfresh() {
    auto* c = Client();
    if (!c) return;
    c->SetAutomaticallySyncScene(true);
    c->ConnectUsingSettings();
}

// Stores both callbacks on Server, replacing those of an earlier call, then tries the cheapest way
// back: already ready, then Reconnect, then a fresh connection. Without Server it returns at once
// and neither callback runs.
void MultiplayerManager::TryToReconnect(engine::Callback<> onFinish, engine::Callback<> onFail, float timeout) {
    if (!Server) return;
    Server->OnFinishReconnect = std::move(onFinish);
    Server->OnFinishReconnectFail = std::move(onFail);
    ApplyRegion();
    engine::Log::Info("TryToReconnect ====>>. ");
    // Started before the client is tested, so that even with no client the wait runs out and
    // onFail is called.
    Start(&MultiplayerManager::IWaitReconnect, timeout);
    auto* c = Client();
    if (!c) return;
    if (c->IsConnectedAndReady()) {
        // Already there: the answer comes in a later frame, as a connection's would.
        Start(&MultiplayerManager::IAlreadyConnected);
        return;
    }
    // Reconnect can be refused, or be accepted and still leave the client unconnected; both cases
    // fall through to a fresh connection.
    if (!c->Reconnect() || !c->IsConnected()) {
        engine::Log::Info("Connecting afresh to region \"{}\"", c->FixedRegion());
        c->SetAutomaticallySyncScene(true);
        // Connects only from the Disconnected state, so an attempt already under way is not
        // started a second time.
        if (c->State() == platform::RoomClientState::Disconnected) c->ConnectUsingSettings();
    }
}

engine::Routine MultiplayerManager::IAlreadyConnected() {
    co_await engine::Wait::Frames(1);
    auto* c = Client();
    // Tested again because the connection may have been lost, or Server removed, during the frame
    // that passed.
    if (Server && c && c->IsConnectedAndReady()) Server->OnConnectedToMaster();
}

// Polls every half second in real time, so a paused or slowed game clock does not stretch the
// timeout. Server is used unchecked, since TryToReconnect starts this only when it is set. When
// the client is ready the routine just clears both handlers and hides the spinner; it calls onFail
// itself but not onFinish.
engine::Routine MultiplayerManager::IWaitReconnect(float timeout) {
    ShowSpinner(true);
    float elapsed = 0;
    for (;;) {
        auto* c = Client();
        if (c && c->IsConnectedAndReady()) {
            engine::Log::Info("Current ClientState = {}", platform::RoomClientStateName(c->State()));
            Server->OnFinishReconnect.Reset();
            Server->OnFinishReconnectFail.Reset();
            ShowSpinner(false);
            co_return;
        }
        elapsed += 0.5f;
        co_await engine::Wait::RealSeconds(0.5);
        // The comparison is strict: with a timeout of 10 the twentieth wait gives 10.0 and goes
        // on, and the twenty-first gives 10.5 and fails.
        if (elapsed > timeout) {
            // Copied out before the handlers are cleared, and called last, because the callback
            // may start another reconnect. Clearing after the call would wipe the handlers that
            // new attempt had just stored.
            engine::Callback<> fail = Server->OnFinishReconnectFail;
            Server->OnFinishReconnect.Reset();
            Server->OnFinishReconnectFail.Reset();
            ShowSpinner(false);
            fail();
            co_return;
        }
    }
}

// The region is set first because the routine drops the connection and connects again with
// whatever region the client then holds.
void MultiplayerManager::TryToChangeRegion(engine::Callback<> onCompleted) {
    ApplyRegion();
    Start(&MultiplayerManager::IChangeRegion, std::move(onCompleted));
}

// Disconnects, gives that a second to settle, then connects and polls. onCompleted runs both on
// success and on giving up, so it means only that the wait is over; a caller that needs the result
// must check the connection.
engine::Routine MultiplayerManager::IChangeRegion(engine::Callback<> onCompleted) {
    ShowSpinner(true);
    if (auto* c = Client()) c->Disconnect();
    co_await engine::Wait::RealSeconds(1.0);
    ConnectAfresh();
    double waited = 0;
    for (;;) {
        auto* c = Client();
        if (c && c->IsConnectedAndReady()) {
            co_await engine::Wait::RealSeconds(1.0);
            ShowSpinner(false);
            onCompleted();
            co_return;
        }
        co_await engine::Wait::RealSeconds(0.5);
        // Only these half-second waits count, not the first second after disconnecting. With a
        // bound of 20 the routine gives up on the forty-first wait, at 20.5.
        waited += 0.5;
        // A region that never answers gives the lobby its region button back.
        if (waited > kRegionChangeBound) {
            engine::Log::Warn("The region \"{}\" did not answer", c ? c->FixedRegion() : "");
            ShowSpinner(false);
            onCompleted();
            co_return;
        }
        // An attempt that fell back to Disconnected is started again on each poll; other states
        // are left alone, as they may still be connecting.
        if (c && c->State() == platform::RoomClientState::Disconnected) ConnectAfresh();
    }
}

void MultiplayerManager::TryDisconnect() {
    if (auto* c = Client()) c->Disconnect();
}

// Answers 0 when there is no Server and nothing was registered; otherwise the id to pass to
// RemoveDisconnectListener.
engine::CallbackId MultiplayerManager::SetDisconnectListener(const engine::Tracked* owner, std::function<void()> callback) {
    return Server ? Server->OnDisconnectCallback.Add(owner, std::move(callback)) : 0;
}

void MultiplayerManager::RemoveDisconnectListener(engine::CallbackId id) {
    if (Server) Server->OnDisconnectCallback.Remove(id);
}

// The callback is added to a list, not set, so repeated calls add further entries. If JoinLobby is
// refused the whole list is invoked at once, including callbacks added by earlier calls, so that
// nobody waits for an answer that will not come.
void MultiplayerManager::OnClickJoinLobby(const engine::Tracked* owner, std::function<void()> callback) {
    if (!Server) return;
    Server->OnFinishJoinLobby.Add(owner, std::move(callback));
    auto* c = Client();
    if (!c) return;
    // Not connected yet: this only asks for a reconnect and leaves the callback registered;
    // JoinLobby is not called on this path.
    if (!Server->isConnectToMaster) {
        c->Reconnect();
        return;
    }
    // Already connected: join the lobby, whose answer runs the callbacks.
    if (!c->JoinLobby()) Server->OnFinishJoinLobby.Invoke();
}

void MultiplayerManager::OnClickLeaveLobby() {
    if (Server) Server->ClearEventCache();
}

// Answers a request that was never sent: code -2 for an empty room code, -1 for any other cause.
// An empty code gives -2 even when the real cause is a missing client.
void MultiplayerManager::RoomRequestRefused(const std::string& text, engine::Callback<bool, int>& onFinish) {
    onFinish(false, text.empty() ? -2 : -1);
}

// Server gets a copy of the callback for the later answer, which leaves the parameter usable for
// reporting an immediate refusal. Create, join and random join share that one slot, so a new
// request replaces the callback of the one before.
void MultiplayerManager::OnClickCreateRoom(const std::string& text, engine::Callback<bool, int> onFinishJoinOrCreate) {
    if (Server) Server->OnFinishJoinOrCreateRoom = onFinishJoinOrCreate;
    platform::RoomOptions options;
    options.maxPlayers = maxPlayerInRoom;
    auto* c = Client();
    if (!c || !c->CreateRoom(text, options)) RoomRequestRefused(text, onFinishJoinOrCreate);
}

void MultiplayerManager::OnClickJoinRoom(const std::string& text, engine::Callback<bool, int> onFinishJoinOrCreate) {
    if (Server) Server->OnFinishJoinOrCreateRoom = onFinishJoinOrCreate;
    auto* c = Client();
    if (!c || !c->JoinRoom(text)) RoomRequestRefused(text, onFinishJoinOrCreate);
}

// The text is ignored, and a refusal is reported as -1 directly, since an empty code means nothing
// for a random join.
void MultiplayerManager::OnClickJoinRandomRoom(const std::string&, engine::Callback<bool, int> onFinishJoinOrCreate) {
    if (Server) Server->OnFinishJoinOrCreateRoom = onFinishJoinOrCreate;
    auto* c = Client();
    if (!c || !c->JoinRandomRoom()) onFinishJoinOrCreate(false, -1);
}

// Leaves the room, and also drops the connection if a match is loaded. Without a GamePlayManager
// the client stays connected and the disconnect listeners stay registered.
void MultiplayerManager::ExistRoom() {
    auto* c = Client();
    if (c) c->LeaveRoom();
    if (Server) Server->ResetMatchGuard();
    if (GamePlayManager::IsInstanceValid()) {
        GamePlayManager::Instance()->ClearAll();
        // Cleared before Disconnect, so that a disconnect made on purpose does not reach listeners
        // waiting for a lost connection.
        if (Server) Server->OnDisconnectCallback.Clear();
        if (c) c->Disconnect();
    }
}

// Does nothing unless this client is the master, so any member may call it.
void MultiplayerManager::LockCurrentRoom() {
    if (auto* c = Client(); c && c->IsMasterClient()) c->SetRoomFlags(false, false);
}

void MultiplayerManager::MoveToGameplay() {
    if (auto* c = Client(); c && c->IsMasterClient()) c->LoadLevel("GamePlay");
}

// Ends the match locally, then reconnects with a limit of 10 seconds: success leads to the lobby
// and failure to the home view. The event itself is not read, which lets this serve as an event
// handler.
void MultiplayerManager::AbandonThisRoom(const platform::RoomEvent&) {
    engine::Log::Info("Call Leave Room");
    ExistRoom();
    if (GamePlayManager::IsInstanceValid()) {
        auto driver = GamePlayManager::Instance();
        driver->CurState(GameState::End);
        driver->ClearAll();
    }
    auto coordinator = GameService::Instance();
    // The lambdas hold this reference, so the service stays alive until the reconnect has
    // answered.
    engine::Ref<GameService> keep = coordinator;
    TryToReconnect(engine::Callback<>(coordinator.Get(), [keep] { keep->SceneToLobby(); }),
                   engine::Callback<>(coordinator.Get(), [keep] { keep->Home(); }), 10);
}

// Publishes the saved choices and resets the per-match flags, so a member coming back from a match
// is not still marked as loaded or in gameplay.
void MultiplayerManager::SetPlayerInfo() {
    auto* c = Client();
    if (!c) return;
    const bool* ready = platform::RoomGet<bool>(c->LocalProps(), ServerCallback::HashtableReadyStatus);
    // The ready flag survives a republish; a player who has none yet is published as ready.
    // GetPlayerIsReady differs: there a missing flag counts as not ready.
    bool keepReady = ready ? *ready : true;
    engine::Log::Info("Set player info");
    const UserData& doc = *UserDataService::Instance()->userData;
    std::string country = LocationService::instance() ? LocationService::Instance()->GetCountryCode() : "US";
    platform::RoomTable props{
        {ServerCallback::HashtableFishID, doc.FishIdSelected},
        {ServerCallback::HashtableBladeID, doc.BladeIdSelected},
        {ServerCallback::HashtableCountryCode, country},
        {ServerCallback::HashtableReadyStatus, keepReady},
        {ServerCallback::HashtableIsInGameplay, false},
        {ServerCallback::HashtableFinishLoading, false},
        {ServerCallback::HashtablePlayerPing, static_cast<std::int32_t>(GetPing())},
    };
    c->SetNickName(doc.PlayerName);
    c->SetLocalProps(props);
}

void MultiplayerManager::SetMyPlayerReady(bool isOn) {
    if (auto* c = Client()) c->SetLocalProps({{ServerCallback::HashtableReadyStatus, isOn}});
}

bool MultiplayerManager::GetPlayerIsReady() const {
    auto* c = Client();
    const bool* ready = c ? platform::RoomGet<bool>(c->LocalProps(), ServerCallback::HashtableReadyStatus) : nullptr;
    return ready && *ready;
}

void MultiplayerManager::SetFinishLoading() {
    if (auto* c = Client()) c->SetLocalProps({{ServerCallback::HashtableFinishLoading, true}});
}

void MultiplayerManager::SetPlayerInGameplay() {
    if (auto* c = Client()) c->SetLocalProps({{ServerCallback::HashtableIsInGameplay, true}});
}

// Properties come from another client and may be missing or of another type, so each is tested and
// the default of FishBaseMultiplayer stays when it is. The types asked for must match those
// SetPlayerInfo writes, such as std::int32_t for the ping.
FishBaseMultiplayer MultiplayerManager::GetFishBaseInfo(const platform::RoomMember& player) const {
    FishBaseMultiplayer info;
    info.PlayerID = player.userId;
    info.PlayerName = player.nickName;
    if (auto* s = platform::RoomGet<std::string>(player.props, ServerCallback::HashtableFishID)) info.FishID = *s;
    if (auto* s = platform::RoomGet<std::string>(player.props, ServerCallback::HashtableBladeID)) info.BladeID = *s;
    if (auto* s = platform::RoomGet<std::string>(player.props, ServerCallback::HashtableCountryCode)) info.CountryCode = *s;
    if (auto* p = platform::RoomGet<std::int32_t>(player.props, ServerCallback::HashtablePlayerPing)) info.pingValue = *p;
    return info;
}

// Reads back what SetPlayerInfo published, so that has to run first; a missing fish or blade
// leaves the session's earlier value in place.
void MultiplayerManager::SetPlayerInfoToSession() {
    auto* c = Client();
    if (!c) return;
    auto coordinator = GameService::Instance();
    SessionData& session = coordinator->CurrentSession;
    session.PlayerName = c->NickName();
    if (auto* s = platform::RoomGet<std::string>(c->LocalProps(), ServerCallback::HashtableFishID)) session.FishId = *s;
    if (auto* s = platform::RoomGet<std::string>(c->LocalProps(), ServerCallback::HashtableBladeID)) session.BladeId = *s;
    session.MapId = "atlantic";
}

// One name per free seat: with 8 seats and 3 members it asks for 5, and a full room gives an empty
// list. Without a client the room counts as empty and 8 names are asked for.
std::vector<NameInfo> MultiplayerManager::GetListBotNameInfo() const {
    auto* c = Client();
    int count = static_cast<int>(maxPlayerInRoom) - (c ? c->RoomPlayerCount() : 0);
    if (count <= 0) return {};
    return GameConfigManager::Instance()->BotNameConfig->GetDistinctBotName(count);
}

engine::CallbackId MultiplayerManager::SetPlayerListener(
    const engine::Tracked* owner, std::function<void(const std::vector<platform::RoomMember>&)> callback) {
    return Server ? Server->OnActionPlayerListUpdate.Add(owner, std::move(callback)) : 0;
}

void MultiplayerManager::RemovePlayerListener(engine::CallbackId id) {
    if (Server) Server->OnActionPlayerListUpdate.Remove(id);
}

engine::CallbackId MultiplayerManager::SetPlayerLeaveRoomListener(const engine::Tracked* owner, std::function<void()> callback) {
    return Server ? Server->OnPlayerLeaveRoom.Add(owner, std::move(callback)) : 0;
}

void MultiplayerManager::RemovePlayerLeaveRoomListener(engine::CallbackId id) {
    if (Server) Server->OnPlayerLeaveRoom.Remove(id);
}

// One handler per code: setting a second replaces the first, and removal takes only the code,
// whoever set it.
void MultiplayerManager::SetRaiseEventAction(std::uint8_t code, ServerCallback::EventHandler handler) {
    if (Server) Server->ListActionByEvent[code] = std::move(handler);
}

void MultiplayerManager::RemoveRaiseEventAction(std::uint8_t code) {
    if (Server) Server->ListActionByEvent.erase(code);
}

// False means the event was not sent, either because there is no client or because the client
// refused it.
bool MultiplayerManager::RaiseEventWithContent(std::uint8_t code, const platform::RoomValues& content,
                                               platform::RoomReceivers receivers) {
    auto* c = Client();
    return c && c->RaiseEvent(code, content, receivers);
}

// The names are drawn once here and sent as a single JSON string, so the receivers show the same
// list instead of each drawing its own. With no free seats the text is "[]" and the event still
// goes out.
void MultiplayerManager::RaiseEventShowLoadingLevel() {
    std::vector<NameInfo> names = GetListBotNameInfo();
    nlohmann::json list = nlohmann::json::array();
    for (const NameInfo& n : names) list.push_back({{"Name", n.Name}, {"Country", n.Country}});
    RaiseEventWithContent(RoomEventCode::ShowLoadingGameplayEventCode, {RoomValue(list.dump())},
                          platform::RoomReceivers::All);
}

void MultiplayerManager::RaiseEventCloseLoadingLevel() {
    RaiseEventWithContent(RoomEventCode::HideLoadingGameplayEventCode, {}, platform::RoomReceivers::All);
}

void MultiplayerManager::LogEventGameStart() {
    auto* c = Client();
    AnalyticService::EventData data{{"Role", std::string(IsRoomMaster() ? "Host" : "Invited")},
                                    {"Size", c ? c->RoomPlayerCount() : 0}};
    if (auto analytics = AnalyticService::instance()) analytics->LogEvent(TrackingName::Online_game_start, data, ANALYTIC_MODULE::FIREBASE);
}

void MultiplayerManager::LogEventGameQuit(int count) {
    AnalyticService::EventData data{{"MaxSize", static_cast<int>(maxPlayerInRoom)}, {"Size", count}};
    if (auto analytics = AnalyticService::instance()) analytics->LogEvent(TrackingName::Online_game_quit, data, ANALYTIC_MODULE::FIREBASE);
}
