#pragma once
// The client of the room service, where online players meet: regions, a lobby,
// rooms of eight by code, players with names and property tables, events with a
// byte code and an array of values, the room's master, the service clock and
// networked objects with an owner. Requests refused at once answer false; every
// later result comes through the listeners, on the main thread, in a later frame
// than the request (the client is pumped with the other services at the start of
// every frame, in slow motion, in a pause and without focus too). The room's state
// read here changes only as those results are delivered, so a listener always
// sees the state its callback speaks of.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct RoomVec2 {
    float x = 0, y = 0;
    bool operator==(const RoomVec2&) const = default;
};
struct RoomVec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const RoomVec3&) const = default;
};
// Only in a property change: removes the key.
struct RoomErase {
    bool operator==(const RoomErase&) const = default;
};
// One value on the wire, in the order of its tags.
using RoomValue = std::variant<RoomErase, bool, std::int32_t, float, double, std::string, RoomVec2, RoomVec3>;
using RoomValues = std::vector<RoomValue>;
// A property table: a player's or a room's custom properties.
using RoomTable = std::map<std::string, RoomValue>;

// One member of the current room.
struct RoomMember {
    int actor = 0;  // from 1 in each room, rising
    std::string userId;
    std::string nickName;
    RoomTable props;
    bool isMaster = false;
    bool isLocal = false;
};

// One room of the lobby's list.
struct RoomListing {
    std::string code;
    int players = 0;
    int maxPlayers = 0;
    bool open = false;
    bool visible = false;
    RoomTable listed;
};

struct RoomObject {
    std::uint32_t view = 0;
    std::string prefab;
    int owner = 0;
    int creator = 0;
};

// A received event: the server stamps who sent it and whether the sender was the
// room's master at the event's place in the room's order.
struct RoomEvent {
    std::uint8_t code = 0;
    int senderActor = 0;
    bool senderWasMaster = false;
    RoomValues content;
};

struct RoomTransform {
    std::uint32_t view = 0;
    int owner = 0;
    double serverTime = 0;
    float x = 0, y = 0, angle = 0, velocityX = 0, velocityY = 0;
};

enum class RoomReceivers : std::uint8_t { Others = 0, All = 1, MasterClient = 2 };

enum class RoomClientState { Disconnected, Connecting, ConnectedToMaster, Joining, Joined, Leaving };
const char* RoomClientStateName(RoomClientState state);

struct RoomOptions {
    int maxPlayers = 8;
    bool isOpen = true;
    bool isVisible = true;
    RoomTable props;
    std::vector<std::string> lobbyKeys;
};

// Callbacks of the room service. Components register while enabled.
class RoomListener {
public:
    virtual ~RoomListener() = default;
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected() {}
    virtual void OnJoinedLobby() {}
    virtual void OnLeftLobby() {}
    virtual void OnRoomListUpdate(const std::vector<RoomListing>&) {}
    virtual void OnCreatedRoom() {}
    virtual void OnJoinedRoom() {}
    virtual void OnCreateRoomFailed(int, const std::string&) {}
    virtual void OnJoinRoomFailed(int, const std::string&) {}
    virtual void OnJoinRandomFailed(int, const std::string&) {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const RoomMember&) {}
    virtual void OnPlayerLeftRoom(const RoomMember&) {}
    virtual void OnPlayerPropertiesUpdate(const RoomMember&, const RoomTable&) {}
    virtual void OnRoomPropertiesUpdate(const RoomTable&) {}
    virtual void OnMasterClientSwitched(const RoomMember&) {}
    virtual void OnEvent(const RoomEvent&) {}
    virtual void OnObjectCreated(const RoomObject&) {}
    virtual void OnOwnershipRequest(const RoomObject&, int) {}
    virtual void OnOwnershipTransfered(const RoomObject&, int) {}
    virtual void OnObjectDestroyed(const RoomObject&) {}
    virtual void OnSceneLoad(const std::string&) {}
    virtual void OnTransform(const RoomTransform&) {}
    virtual void OnRefused(int) {}
};

class RoomClient {
public:
    virtual ~RoomClient() = default;

    // Connection. The fixed region may be empty: the service's best region.
    virtual void SetFixedRegion(const std::string& region) = 0;
    virtual const std::string& FixedRegion() const = 0;
    virtual bool ConnectUsingSettings() = 0;
    virtual bool Reconnect() = 0;
    virtual void Disconnect() = 0;
    virtual RoomClientState State() const = 0;
    bool IsConnected() const { return State() != RoomClientState::Disconnected && State() != RoomClientState::Connecting; }
    bool IsConnectedAndReady() const { return State() == RoomClientState::ConnectedToMaster; }
    virtual int RoundTripTime() const = 0;
    virtual std::string CloudRegion() const = 0;
    virtual bool AutomaticallySyncScene() const = 0;
    virtual void SetAutomaticallySyncScene(bool on) = 0;

    // Lobby and rooms.
    virtual bool JoinLobby() = 0;
    virtual bool InLobby() const = 0;
    virtual bool CreateRoom(const std::string& code, const RoomOptions& options) = 0;
    virtual bool JoinRoom(const std::string& code) = 0;
    virtual bool JoinRandomRoom() = 0;
    virtual bool LeaveRoom() = 0;
    virtual bool InRoom() const = 0;

    // The current room.
    virtual const std::string& RoomCode() const = 0;
    virtual int RoomPlayerCount() const = 0;
    virtual const RoomTable& RoomProps() const = 0;
    virtual bool RoomIsOpen() const = 0;
    virtual bool RoomIsVisible() const = 0;
    virtual bool SetRoomProps(const RoomTable& changes) = 0;
    virtual bool SetRoomFlags(bool open, bool visible) = 0;
    // The members in the service's order (rising actor numbers).
    virtual std::vector<RoomMember> Members() const = 0;
    virtual std::optional<RoomMember> Member(int actor) const = 0;
    virtual std::optional<RoomMember> MemberByUserId(const std::string& userId) const = 0;
    virtual std::optional<RoomMember> MasterClient() const = 0;
    virtual bool IsMasterClient() const = 0;
    virtual bool SetMasterClient(int actor) = 0;

    // The local player: the name and table travel into every room.
    virtual const std::string& UserId() const = 0;
    virtual int LocalActor() const = 0;
    virtual const std::string& NickName() const = 0;
    virtual void SetNickName(const std::string& name) = 0;
    virtual const RoomTable& LocalProps() const = 0;
    virtual void SetLocalProps(const RoomTable& changes) = 0;

    // Events: reliable, never kept by the room.
    virtual bool RaiseEvent(std::uint8_t code, const RoomValues& content, RoomReceivers receivers) = 0;
    // Seconds, shared by the room's members.
    virtual double ServerTime() const = 0;
    virtual bool LoadLevel(const std::string& scene) = 0;

    // Networked objects.
    virtual bool Instantiate(const std::string& prefab) = 0;
    virtual bool TransferOwnership(std::uint32_t view, int actor) = 0;
    virtual bool RequestOwnership(std::uint32_t view) = 0;
    virtual bool Destroy(std::uint32_t view) = 0;
    virtual bool SendTransform(std::uint32_t view, float x, float y, float angle, float vx, float vy) = 0;
    virtual std::optional<RoomObject> Object(std::uint32_t view) const = 0;
    virtual std::vector<RoomObject> Objects() const = 0;
    virtual std::optional<RoomTransform> LatestTransform(std::uint32_t view) const = 0;

    virtual void AddCallbackTarget(RoomListener* listener) = 0;
    virtual void RemoveCallbackTarget(RoomListener* listener) = 0;

    // Receives and delivers what came in; the services call it every frame.
    virtual void Pump() = 0;
};

// Reads a value of the wanted kind out of a table or an array.
template <typename T>
const T* RoomGet(const RoomTable& table, const std::string& key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace platform
