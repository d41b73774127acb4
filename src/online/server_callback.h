#pragma once
// Receives the room service's callbacks and turns them into the few listener
// lists and the one table of event handlers the rest of the game uses. Every event
// passes the guard first; what fails it is logged and dropped.
#include "engine/core/event.h"
#include "framework/singleton/type_name.h"
#include "online/room_event_guard.h"
#include "platform/room_client.h"

#include "engine/core/component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class ServerCallback : public engine::Component, public platform::RoomListener {
public:
    GFRAMEWORK_TYPE_NAME(ServerCallback)

    enum class RoomStatus : int { Idle = 0, Playing = 1 };

    static constexpr const char* HashtableRoomStatus = "RoomStatus";
    static constexpr const char* HashtableFishID = "FishID";
    static constexpr const char* HashtableBladeID = "BladeID";
    static constexpr const char* HashtableCountryCode = "CountryCode";
    static constexpr const char* HashtableReadyStatus = "ReadyStatus";
    static constexpr const char* HashtableIsInGameplay = "IsInGameplay";
    static constexpr const char* HashtableFinishLoading = "FinishLoading";
    static constexpr const char* HashtablePlayerPing = "PlayerPing";

    using EventHandler = std::function<void(const platform::RoomEvent&)>;

    bool isConnectToMaster = false;
    engine::Event<const std::vector<platform::RoomListing>&> OnActionRoomListUpdate;
    engine::Event<const std::vector<platform::RoomMember>&> OnActionPlayerListUpdate;
    engine::Callback<> OnFinishReconnect;
    engine::Callback<> OnFinishReconnectFail;
    engine::Event<> OnFinishJoinLobby;
    engine::Event<> OnPlayerLeaveRoom;
    engine::Event<> OnDisconnectCallback;
    engine::Callback<bool, int> OnFinishJoinOrCreateRoom;
    std::map<std::uint8_t, EventHandler> ListActionByEvent;
    // The room's players as the service last listed them.
    std::vector<platform::RoomMember> playerArray;

    // The guard's own view of the match: set by the coordinator and the match.
    RoomEventGuard guard;
    bool matchLoading = false;
    bool sawLeaveWhileLoading = false;
    // Events dropped by the guard so far (the playtest reads it).
    int droppedEvents = 0;

    void ClearEventCache() { ListActionByEvent.clear(); }
    // A new match: the start and its end are taken once again.
    void ResetMatchGuard();

    void OnEnabled() override;
    void OnDisabled() override;
    bool WantsUpdate() const override { return false; }

    void OnConnectedToMaster() override;
    void OnDisconnected() override;
    void OnJoinedLobby() override;
    void OnLeftLobby() override;
    void OnRoomListUpdate(const std::vector<platform::RoomListing>& list) override;
    void OnCreatedRoom() override;
    void OnJoinedRoom() override;
    void OnCreateRoomFailed(int code, const std::string& message) override;
    void OnJoinRoomFailed(int code, const std::string& message) override;
    void OnJoinRandomFailed(int code, const std::string& message) override;
    void OnLeftRoom() override;
    void OnPlayerEnteredRoom(const platform::RoomMember& member) override;
    void OnPlayerLeftRoom(const platform::RoomMember& member) override;
    void OnPlayerPropertiesUpdate(const platform::RoomMember& member, const platform::RoomTable& changes) override;
    void OnEvent(const platform::RoomEvent& event) override;

private:
    void RefreshPlayers();
    void JoinFailed(int code);
};
