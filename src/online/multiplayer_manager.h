#pragma once
// The one way into online play: connection, regions, the lobby, rooms, the local
// player's published properties and the room's events. It lives in the menu
// scene for the whole run, beside the component that receives the room service's
// callbacks (`Server`). Nothing connects until the player asks for online play.
#include "data/bot_rows.h"
#include "data/fish_base_multiplayer.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "framework/singleton/singleton_mono.h"
#include "online/room_event_codes.h"
#include "online/server_callback.h"
#include "platform/room_client.h"

#include <cstdint>
#include <string>
#include <vector>

class MultiplayerManager : public SingletonMono<MultiplayerManager> {
public:
    GFRAMEWORK_TYPE_NAME(MultiplayerManager)

    std::uint8_t maxPlayerInRoom = 8;
    engine::Ref<ServerCallback> Server;
    // The filler names the master sent with the start.
    std::vector<NameInfo> ListBotNameCache;

    // The room service of this run; null without services.
    static platform::RoomClient* Client();

    // --- Connection ---
    bool IsConnected() const;
    bool IsConnectToLobby() const;
    bool IsRoomMaster() const;
    int GetPing() const;
    std::string GetCloudRegion() const;
    bool IsReadyToJoinLobby() const;
    void TryToReconnect(engine::Callback<> onFinish, engine::Callback<> onFail, float timeout);
    void TryToChangeRegion(engine::Callback<> onCompleted);
    void TryDisconnect();
    engine::CallbackId SetDisconnectListener(const engine::Tracked* owner, std::function<void()> callback);
    void RemoveDisconnectListener(engine::CallbackId id);
    void OnClickJoinLobby(const engine::Tracked* owner, std::function<void()> callback);
    void OnClickLeaveLobby();

    // --- Rooms ---
    void OnClickCreateRoom(const std::string& text, engine::Callback<bool, int> onFinishJoinOrCreate);
    void OnClickJoinRoom(const std::string& text, engine::Callback<bool, int> onFinishJoinOrCreate);
    void OnClickJoinRandomRoom(const std::string& text, engine::Callback<bool, int> onFinishJoinOrCreate);
    void ExistRoom();
    void LockCurrentRoom();
    void MoveToGameplay();
    void AbandonThisRoom(const platform::RoomEvent& event);

    // --- The local player ---
    void SetPlayerInfo();
    void SetMyPlayerReady(bool isOn);
    bool GetPlayerIsReady() const;
    void SetFinishLoading();
    void SetPlayerInGameplay();
    FishBaseMultiplayer GetFishBaseInfo(const platform::RoomMember& player) const;
    void SetPlayerInfoToSession();
    std::vector<NameInfo> GetListBotNameInfo() const;
    engine::CallbackId SetPlayerListener(const engine::Tracked* owner,
                                         std::function<void(const std::vector<platform::RoomMember>&)> callback);
    void RemovePlayerListener(engine::CallbackId id);
    engine::CallbackId SetPlayerLeaveRoomListener(const engine::Tracked* owner, std::function<void()> callback);
    void RemovePlayerLeaveRoomListener(engine::CallbackId id);

    // --- Events ---
    void SetRaiseEventAction(std::uint8_t code, ServerCallback::EventHandler handler);
    void RemoveRaiseEventAction(std::uint8_t code);
    bool RaiseEventWithContent(std::uint8_t code, const platform::RoomValues& content, platform::RoomReceivers receivers);
    void RaiseEventShowLoadingLevel();
    void RaiseEventCloseLoadingLevel();

    // --- Analytics ---
    void LogEventGameStart();
    void LogEventGameQuit(int count);

    void OnCreated() override;
    bool WantsUpdate() const override { return false; }

    // Seconds a region change may take before the lobby gets its button back.
    static constexpr double kRegionChangeBound = 20.0;

private:
    engine::Routine IWaitReconnect(float timeout);
    engine::Routine IAlreadyConnected();
    engine::Routine IChangeRegion(engine::Callback<> onCompleted);
    void ApplyRegion();
    void ConnectAfresh();
    void RoomRequestRefused(const std::string& text, engine::Callback<bool, int>& onFinish);
};
