/*
 * Passes the room service's callbacks on to the game's listeners. Changes to the membership or to
 * a player's properties all end in RefreshPlayers, which sends out the full list instead of the
 * difference. Room events go through the guard and then to the one handler registered for their
 * code. The loading flags kept here are the guard's context, so they must follow the accepted
 * start and finish events.
 */
#include "online/server_callback.h"

#include "engine/core/log.h"
#include "platform/services.h"

namespace {
// Null while no services exist, for instance during shutdown, so callers test it.
platform::RoomClient* Client() {
    return platform::Services::HasCurrent() ? &platform::Services::Current().Rooms() : nullptr;
}
}  // namespace

void ServerCallback::OnEnabled() {
    if (auto* c = Client()) c->AddCallbackTarget(this);
}

void ServerCallback::OnDisabled() {
    if (auto* c = Client()) c->RemoveCallbackTarget(this);
}

// The guard's flags and the two loading flags describe the same match and are cleared together; a
// leave seen in the last match would otherwise count in the next.
void ServerCallback::ResetMatchGuard() {
    guard.ResetMatch();
    matchLoading = false;
    sawLeaveWhileLoading = false;
}

void ServerCallback::OnConnectedToMaster() {
    isConnectToMaster = true;
    // Copied out and cleared before the call, so it runs once, and a callback that sets a new one
    // does not have it wiped.
    engine::Callback<> done = OnFinishReconnect;
    OnFinishReconnect.Reset();
    done();
}

void ServerCallback::OnDisconnected() { OnDisconnectCallback.Invoke(); }

void ServerCallback::OnJoinedLobby() { OnFinishJoinLobby.Invoke(); }

void ServerCallback::OnLeftLobby() { engine::Log::Info("On LeftLobby"); }

void ServerCallback::OnRoomListUpdate(const std::vector<platform::RoomListing>& list) {
    OnActionRoomListUpdate.Invoke(list);
}

void ServerCallback::OnCreatedRoom() {
    OnFinishJoinOrCreateRoom(true, 0);
    RefreshPlayers();
    // The master alone writes the room's status.
    if (auto* c = Client(); c && c->IsMasterClient())
        c->SetRoomProps({{HashtableRoomStatus, static_cast<std::int32_t>(RoomStatus::Idle)}});
}

void ServerCallback::OnJoinedRoom() {
    // A start accepted in an earlier room would make the guard refuse the first one here.
    ResetMatchGuard();
    OnFinishJoinOrCreateRoom(true, 0);
    RefreshPlayers();
}

void ServerCallback::JoinFailed(int code) {
    engine::Log::Info("ErrorCode: {0}", code);
    OnFinishJoinOrCreateRoom(false, code);
}

void ServerCallback::OnCreateRoomFailed(int code, const std::string&) { JoinFailed(code); }
void ServerCallback::OnJoinRoomFailed(int code, const std::string&) { JoinFailed(code); }
void ServerCallback::OnJoinRandomFailed(int code, const std::string&) { JoinFailed(code); }

void ServerCallback::OnLeftRoom() {
    playerArray.clear();
    OnPlayerLeaveRoom.Invoke();
}

void ServerCallback::OnPlayerEnteredRoom(const platform::RoomMember&) { RefreshPlayers(); }

void ServerCallback::OnPlayerLeftRoom(const platform::RoomMember&) {
    // Noted before the list goes out, and kept after loading ends, so that a host leave event
    // arriving later is still accepted.
    if (matchLoading) sawLeaveWhileLoading = true;
    RefreshPlayers();
}

void ServerCallback::OnPlayerPropertiesUpdate(const platform::RoomMember&, const platform::RoomTable&) {
    RefreshPlayers();
}

void ServerCallback::RefreshPlayers() {
    if (auto* c = Client()) playerArray = c->Members();
    // Listeners get a copy, since one of them may cause another refresh that replaces playerArray
    // while they read.
    std::vector<platform::RoomMember> copy = playerArray;
    OnActionPlayerListUpdate.Invoke(copy);
}

void ServerCallback::OnEvent(const platform::RoomEvent& event) {
    auto* c = Client();
    if (!c) return;
    RoomEventGuard::Context context;
    // For an unknown sender the id stays empty, and the guard refuses events that must come from
    // the player they name.
    if (auto sender = c->Member(event.senderActor)) context.senderUserId = sender->userId;
    context.isMember = [c](const std::string& id) { return c->MemberByUserId(id).has_value(); };
    context.loading = matchLoading;
    context.sawLeaveWhileLoading = sawLeaveWhileLoading;
    std::string why;
    if (!guard.Accept(event, context, why)) {
        ++droppedEvents;
        engine::Log::Warn("Room event {} from player {} dropped: {}", event.code, event.senderActor, why);
        return;
    }
    // Changed only after the guard accepts the event and before the handler runs, so the handler
    // sees the new state; this happens even if no handler is registered.
    if (event.code == 11) matchLoading = true;
    if (event.code == 12) matchLoading = false;
    auto it = ListActionByEvent.find(event.code);
    if (it == ListActionByEvent.end() || !it->second) return;
    // Runs a copy, because the handler may remove or replace its own entry in the map, which would
    // destroy the function while it is running.
    EventHandler handler = it->second;
    handler(event);
}
