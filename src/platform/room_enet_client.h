#pragma once
// The room service over ENet, speaking the room server's wire format. With no
// address it starts the game's own room server on loopback the first time it
// connects (or joins the one another game on this machine started), and ends
// the server it started with itself (the game's quit).
#include "platform/room_client.h"
#include "platform/server_process.h"

#include <deque>
#include <memory>

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace platform {

class RoomEnetClient final : public RoomClient {
public:
    // `address` is "host:port"; empty: the embedded server.
    explicit RoomEnetClient(std::string address);
    ~RoomEnetClient() override;

    // The address connected to (after the embedded server started, its own).
    const std::string& Address() const { return address_; }
    // The embedded server's process, when one runs.
    const ServerProcess& Embedded() const { return embedded_; }
    // Sends a whole frame as it stands (the tests send broken and forged ones).
    bool SendRawFrame(const std::vector<std::uint8_t>& frame);

    void SetFixedRegion(const std::string& region) override { fixedRegion_ = region; }
    const std::string& FixedRegion() const override { return fixedRegion_; }
    bool ConnectUsingSettings() override;
    bool Reconnect() override;
    void Disconnect() override;
    RoomClientState State() const override { return state_; }
    int RoundTripTime() const override;
    std::string CloudRegion() const override { return region_; }
    bool AutomaticallySyncScene() const override { return syncScene_; }
    void SetAutomaticallySyncScene(bool on) override { syncScene_ = on; }

    bool JoinLobby() override;
    bool InLobby() const override { return inLobby_; }
    bool CreateRoom(const std::string& code, const RoomOptions& options) override;
    bool JoinRoom(const std::string& code) override;
    bool JoinRandomRoom() override;
    bool LeaveRoom() override;
    bool InRoom() const override { return state_ == RoomClientState::Joined; }

    const std::string& RoomCode() const override { return room_.code; }
    int RoomPlayerCount() const override { return InRoom() ? static_cast<int>(room_.members.size()) : 0; }
    const RoomTable& RoomProps() const override { return room_.props; }
    bool RoomIsOpen() const override { return (room_.flags & 2) != 0; }
    bool RoomIsVisible() const override { return (room_.flags & 1) != 0; }
    bool SetRoomProps(const RoomTable& changes) override;
    bool SetRoomFlags(bool open, bool visible) override;
    std::vector<RoomMember> Members() const override;
    std::optional<RoomMember> Member(int actor) const override;
    std::optional<RoomMember> MemberByUserId(const std::string& userId) const override;
    std::optional<RoomMember> MasterClient() const override { return Member(room_.master); }
    bool IsMasterClient() const override { return InRoom() && room_.master == room_.self; }
    bool SetMasterClient(int actor) override;

    const std::string& UserId() const override { return userId_; }
    int LocalActor() const override { return InRoom() ? room_.self : 0; }
    const std::string& NickName() const override { return nick_; }
    void SetNickName(const std::string& name) override;
    const RoomTable& LocalProps() const override { return props_; }
    void SetLocalProps(const RoomTable& changes) override;

    bool RaiseEvent(std::uint8_t code, const RoomValues& content, RoomReceivers receivers) override;
    double ServerTime() const override;
    bool LoadLevel(const std::string& scene) override;

    bool Instantiate(const std::string& prefab) override;
    bool TransferOwnership(std::uint32_t view, int actor) override;
    bool RequestOwnership(std::uint32_t view) override;
    bool Destroy(std::uint32_t view) override;
    bool SendTransform(std::uint32_t view, float x, float y, float angle, float vx, float vy) override;
    std::optional<RoomObject> Object(std::uint32_t view) const override;
    std::vector<RoomObject> Objects() const override;
    std::optional<RoomTransform> LatestTransform(std::uint32_t view) const override;

    void AddCallbackTarget(RoomListener* listener) override;
    void RemoveCallbackTarget(RoomListener* listener) override;

    void Pump() override;

    // Seconds without a welcome before a connection attempt is given up.
    static constexpr double kConnectSeconds = 10.0;
    // How often the service clock and the round trip are measured again.
    static constexpr double kTimeSeconds = 1.0;
    // The loopback port of the embedded room server.
    static constexpr int kEmbeddedPort = 27841;

private:
    struct Room {
        std::string code;
        int flags = 0;
        RoomTable props;
        int self = 0;
        int master = 0;
        std::map<int, RoomMember> members;
        std::map<std::uint32_t, RoomObject> objects;
        std::map<std::uint32_t, RoomTransform> transforms;
    };
    enum class Pending { None, Create, Join, JoinRandom };

    bool Open(const std::string& host, int port);
    void Close(bool tellListeners);
    std::uint32_t Send(std::uint8_t type, const std::vector<std::uint8_t>& body, bool reliable = true);
    void Handle(const std::vector<std::uint8_t>& frame);
    void OnConnect();
    void OnLostConnection();
    template <typename F>
    void Tell(F&& f);
    RoomMember Decorated(const RoomMember& m) const;
    static double LocalSeconds();

    std::string address_;
    ServerProcess embedded_;
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    RoomClientState state_ = RoomClientState::Disconnected;
    std::string fixedRegion_;
    std::string region_;
    std::string userId_;
    std::string nick_;
    RoomTable props_;
    bool syncScene_ = false;
    bool inLobby_ = false;
    std::uint32_t request_ = 0;
    Pending pending_ = Pending::None;
    std::uint32_t pendingRequest_ = 0;
    std::string pendingCode_;
    bool redirected_ = false;  // hello again, then join pendingCode_
    double connectStarted_ = 0;
    double clockOffset_ = 0;  // server time - local time
    double lastTimeAsk_ = -1e9;
    int rtt_ = 0;
    Room room_;
    std::vector<RoomListener*> listeners_;
    bool disconnectNotice_ = false;
};

}  // namespace platform
