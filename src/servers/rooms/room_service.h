#pragma once
// The rooms of every region and the clients in them, apart from any transport:
// frames come in through Received, go out through the Outbox, and the sender of
// every frame is the client it came from, never a field inside it.
#include "shared_list.h"
#include "wire.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace rooms {

using ClientId = std::uint32_t;

class Outbox {
public:
    virtual ~Outbox() = default;
    // `reliable` frames arrive whole and in the order they were sent.
    virtual void Send(ClientId to, std::vector<std::uint8_t> frame, bool reliable) = 0;
    // One frame to several clients, made once.
    virtual void SendEach(const std::vector<ClientId>& to, const std::vector<std::uint8_t>& frame, bool reliable) = 0;
    virtual void Drop(ClientId client) = 0;
    virtual std::uint32_t RoundTripMs(ClientId client) = 0;
};

struct ServiceOptions {
    std::string defaultRegion = "eu";
    // Where other processes send clients for this process's rooms.
    std::string address;
    // A client that has not said hello by then is dropped.
    double helloSeconds = 10;
    // Messages a second one client may send, on average (0: no limit); it may
    // send half a second's worth at once.
    double rate = 2400;
};

class RoomService {
public:
    RoomService(Outbox& out, SharedList* shared, ServiceOptions options);
    ~RoomService();

    void Connected(ClientId id, double now);
    void Disconnected(ClientId id);
    // `reliable`: it came on the ordered channel.
    void Received(ClientId id, const std::uint8_t* data, std::size_t size, bool reliable, double now);
    void Tick(double now);

    std::size_t RoomCount() const { return rooms_.size(); }
    std::size_t ClientCount() const { return clients_.size(); }

    static bool IsRegion(const std::string& region);

private:
    struct Object {
        std::string templateName;
        std::uint16_t owner = 0, creator = 0;
    };
    struct Room {
        std::string region, code;
        std::uint64_t born = 0;
        std::uint8_t maxPlayers = kMaxPlayers, flags = kFlagVisible | kFlagOpen;
        Table props;
        std::vector<std::string> lobbyKeys;
        std::map<std::uint16_t, ClientId> members;  // by actor number, which only rises
        std::uint16_t nextActor = 1, master = 0;
        std::uint32_t seq = 0;
        std::map<std::uint32_t, Object> objects;
        std::uint32_t nextView = 1;
        std::string scene;
    };
    struct Client {
        bool greeted = false, inLobby = false;
        double connectedAt = 0;
        std::string userId, nickname, region;
        Table props;
        Room* room = nullptr;
        std::uint16_t actor = 0;
        int refusals = 0;
        double allowance = 0, allowanceAt = 0;
    };
    struct Context {
        ClientId id;
        Client& client;
        std::uint32_t request;
        Reader& in;
        double now;
    };
    using Handler = Code (RoomService::*)(Context&);
    static const std::map<Ask, Handler>& Handlers();

    // Connection, lobby and rooms (room_service.cpp).
    Code OnHello(Context& c);
    Code OnSetNickname(Context& c);
    Code OnSetPlayerProps(Context& c);
    void TellPlayerChanged(Context& c);
    Code OnJoinLobby(Context& c);
    Code OnLeaveLobby(Context& c);
    Code OnCreateRoom(Context& c);
    Code OnJoinRoom(Context& c);
    Code OnJoinRandom(Context& c);
    Code OnLeaveRoom(Context& c);
    Code OnSetRoomProps(Context& c);
    Code OnSetRoomFlags(Context& c);
    Code OnSetMaster(Context& c);
    Code OnTime(Context& c);
    // Play inside a room (room_service_play.cpp).
    Code OnRaiseEvent(Context& c);
    Code OnCreateObject(Context& c);
    Code OnTransferObject(Context& c);
    Code OnRequestOwnership(Context& c);
    Code OnDestroyObject(Context& c);
    Code OnTransform(Context& c);
    Code OnLoadScene(Context& c);

    void Refuse(ClientId id, std::uint32_t request, Code code);
    void Enter(ClientId id, Client& client, Room& room, std::uint32_t request);
    void Leave(Client& client);
    void CloseRoom(Room& room);
    // Starts a frame in the room's order: type, then the next sequence number.
    Writer Ordered(Room& room, Tell type);
    void ToRoom(Room& room, const std::vector<std::uint8_t>& frame, ClientId except = 0, bool reliable = true);
    void Send(ClientId to, std::vector<std::uint8_t> frame, bool reliable = true) { out_.Send(to, std::move(frame), reliable); }
    void PublishRoom(Room& room);
    std::string Entry(const Room& room) const;
    // Lobby entries of a region's visible rooms, this process's and the others'.
    std::vector<std::string> ListEntries(const std::string& region);
    void SendRoomList(ClientId id, const std::vector<std::string>& entries);
    Room* FindRoom(const std::string& region, const std::string& code);
    bool IsMaster(const Client& c) const { return c.room && c.room->master == c.actor; }
    std::string NewUserId();

    Outbox& out_;
    SharedList* shared_;
    ServiceOptions options_;
    std::map<ClientId, Client> clients_;
    std::map<std::string, std::unique_ptr<Room>> rooms_;  // by region and code
    std::set<std::string> dirtyRegions_;
    std::map<ClientId, std::string> lastList_;
    double lastBeat_ = -1e9, lastSharedList_ = -1e9;
    std::uint64_t roomsBorn_ = 0;
    std::uint64_t idSeed_ = 0;
};

}  // namespace rooms
