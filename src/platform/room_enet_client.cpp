/*
 * Speaks the room service's binary protocol over one ENet connection and keeps a local mirror of
 * the room. Requests check the local state, encode a body with Writer and leave through Send; Pump
 * takes in ENet's events and passes received frames to Handle, which decodes them with Reader,
 * updates the mirror and then calls the listeners through Tell. Changes to the room wait for the
 * server's frame before they show here, while the player's own name and properties are kept at
 * once and repeated in the hello. A redirect closes the connection and repeats the join at the
 * server it names.
 */
#include "platform/room_enet_client.h"

#include "engine/core/log.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace platform {

const char* RoomClientStateName(RoomClientState state) {
    switch (state) {
        case RoomClientState::Disconnected: return "Disconnected";
        case RoomClientState::Connecting: return "Connecting";
        case RoomClientState::ConnectedToMaster: return "ConnectedToMaster";
        case RoomClientState::Joining: return "Joining";
        case RoomClientState::Joined: return "Joined";
        case RoomClientState::Leaving: return "Leaving";
    }
    return "Unknown";
}

namespace {

// The message numbers of the wire format.
enum Ask : std::uint8_t {
    // Numbered upward from 1 without gaps, so kTransform is 19 and kLoadScene 20; a name inserted
    // in the middle would renumber those after it and break the agreement with the server.
    kHello = 1, kSetNickname, kSetPlayerProps, kJoinLobby, kLeaveLobby, kCreateRoom, kJoinRoom, kJoinRandom,
    kLeaveRoom, kSetRoomProps, kSetRoomFlags, kSetMaster, kRaiseEvent, kTime, kCreateObject, kTransferObject,
    kRequestOwnership, kDestroyObject, kTransform, kLoadScene,
};
enum Tell : std::uint8_t {
    // Names without a number count on from the one before: kMemberLeft is 81 and
    // kOwnershipRequested 91.
    kWelcome = 64, kRefused = 65, kLobbyJoined = 67, kLobbyLeft = 68, kRoomList = 69, kCreated = 70, kJoined = 71,
    kLeft = 72, kRedirect = 73, kTimeReply = 74, kMemberEntered = 80, kMemberLeft, kMasterSwitched, kPlayerChanged,
    kRoomPropsChanged, kRoomFlagsChanged, kEvent, kObjectCreated, kObjectOwner, kObjectDestroyed, kSceneLoad,
    kOwnershipRequested, kTransformed = 95,
};

// Limits the values of one event both ways: RaiseEvent refuses more, and Reader::Values marks a
// frame with more as bad. Property tables are not held to it.
constexpr std::size_t kMaxValues = 16;

// Builds a message body by appending fields with no padding or names between them, so the receiver
// has to read the same fields in the same order.
class Writer {
public:
    template <typename T>
    Writer& Raw(T v) {
        // Copies the value's memory as it is, so numbers go out in this machine's byte order and
        // the other end must share it.
        std::uint8_t b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        bytes.insert(bytes.end(), b, b + sizeof(T));
        return *this;
    }
    Writer& U8(std::uint8_t v) { return Raw(v); }
    Writer& U16(std::uint16_t v) { return Raw(v); }
    Writer& U32(std::uint32_t v) { return Raw(v); }
    Writer& F32(float v) { return Raw(v); }
    Writer& F64(double v) { return Raw(v); }
    Writer& Str(const std::string& s) {
        // The length goes ahead as 16 bits and counts bytes; a longer text is cut to 65535 so that
        // count and content agree.
        std::size_t n = std::min<std::size_t>(s.size(), 0xFFFF);
        U16(static_cast<std::uint16_t>(n));
        bytes.insert(bytes.end(), s.begin(), s.begin() + static_cast<long>(n));
        return *this;
    }
    Writer& Value(const RoomValue& v) {
        // The tag is the alternative's position in RoomValue, so reordering that variant changes
        // the wire format. An int32 takes five bytes, tag 2 and then the number; a RoomErase is
        // its tag 0 alone.
        U8(static_cast<std::uint8_t>(v.index()));
        if (auto* b = std::get_if<bool>(&v)) U8(*b ? 1 : 0);
        if (auto* i = std::get_if<std::int32_t>(&v)) Raw(*i);
        if (auto* f = std::get_if<float>(&v)) F32(*f);
        if (auto* d = std::get_if<double>(&v)) F64(*d);
        if (auto* s = std::get_if<std::string>(&v)) Str(*s);
        if (auto* a = std::get_if<RoomVec2>(&v)) F32(a->x).F32(a->y);
        if (auto* a = std::get_if<RoomVec3>(&v)) F32(a->x).F32(a->y).F32(a->z);
        return *this;
    }
    Writer& Values(const RoomValues& vs) {
        U8(static_cast<std::uint8_t>(vs.size()));
        for (auto& v : vs) Value(v);
        return *this;
    }
    Writer& Table(const RoomTable& t) {
        U8(static_cast<std::uint8_t>(t.size()));
        for (auto& [k, v] : t) Str(k).Value(v);
        return *this;
    }
    std::vector<std::uint8_t> bytes;
};

// Reads what the server sent; anything short, unknown or not finite marks the
// frame bad and the frame is dropped whole.
class Reader {
public:
    // Keeps a reference to the bytes, so the frame must outlive the reader.
    Reader(const std::vector<std::uint8_t>& b, std::size_t at) : b_(b), at_(at) {}
    template <typename T>
    T Raw() {
        T v{};
        // Once bad is set, later reads return zero values and don't advance, so a caller can read
        // a whole message and check once at the end.
        if (bad || at_ + sizeof(T) > b_.size()) {
            bad = true;
            return v;
        }
        std::memcpy(&v, b_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return v;
    }
    std::uint8_t U8() { return Raw<std::uint8_t>(); }
    std::uint16_t U16() { return Raw<std::uint16_t>(); }
    std::uint32_t U32() { return Raw<std::uint32_t>(); }
    float F32() {
        float f = Raw<float>();
        // A NaN or an infinity would otherwise spread into positions and clock sums.
        if (!std::isfinite(f)) bad = true;
        return f;
    }
    double F64() {
        double d = Raw<double>();
        if (!std::isfinite(d)) bad = true;
        return d;
    }
    std::string Str() {
        std::size_t n = U16();
        // A length of 10 with 4 bytes left marks the frame bad instead of reading past its end.
        if (bad || at_ + n > b_.size()) {
            bad = true;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(b_.data() + at_), n);
        at_ += n;
        return s;
    }
    // Mirrors Writer::Value by tag. The calls in Values and Table pass false, so an erase marker
    // arriving from the server marks the frame bad.
    RoomValue Value(bool eraseAllowed) {
        switch (U8()) {
            case 0:
                if (!eraseAllowed) bad = true;
                return RoomErase{};
            case 1: {
                std::uint8_t b = U8();
                if (b > 1) bad = true;
                return b == 1;
            }
            case 2: return Raw<std::int32_t>();
            case 3: return F32();
            case 4: return F64();
            case 5: return Str();
            case 6: {
                float x = F32();
                return RoomVec2{x, F32()};
            }
            case 7: {
                float x = F32(), y = F32();
                return RoomVec3{x, y, F32()};
            }
            default: bad = true; return RoomErase{};
        }
    }
    RoomValues Values() {
        std::size_t n = U8();
        // A count of 17 sets bad, and the loop below then doesn't start.
        if (n > kMaxValues) bad = true;
        RoomValues out;
        for (std::size_t i = 0; i < n && !bad; ++i) out.push_back(Value(false));
        return out;
    }
    RoomTable Table() {
        RoomTable out;
        std::size_t n = U8();
        for (std::size_t i = 0; i < n && !bad; ++i) {
            std::string k = Str();
            // A key that comes twice keeps its last value.
            out[k] = Value(false);
        }
        return out;
    }
    // Leaves isMaster and isLocal false: they depend on the room and are filled in by Decorated.
    RoomMember Member() {
        RoomMember m;
        m.actor = U16();
        m.userId = Str();
        m.nickName = Str();
        m.props = Table();
        return m;
    }
    // Bytes left over mean that the two ends disagree on the layout, so Handle counts them as a
    // broken frame too.
    bool End() const { return at_ == b_.size(); }
    bool bad = false;

private:
    const std::vector<std::uint8_t>& b_;
    std::size_t at_;
};

// Splits at the last colon and accepts ports 1 to 65535: "localhost:5000" gives localhost and
// 5000, while ":5000" and "localhost:0" are refused. The outputs may have been written even when
// the answer is false.
bool SplitAddress(const std::string& address, std::string& host, int& port) {
    auto colon = address.rfind(':');
    if (colon == std::string::npos) return false;
    host = address.substr(0, colon);
    port = std::atoi(address.c_str() + colon + 1);
    return !host.empty() && port > 0 && port < 65536;
}

struct EnetLibrary {
    EnetLibrary() { ok = enet_initialize() == 0; }
    ~EnetLibrary() { enet_deinitialize(); }
    bool ok = false;
};
// The static is built on the first call and shuts ENet down at program exit; a failed start is
// remembered and not tried again.
bool EnetReady() {
    static EnetLibrary library;
    return library.ok;
}

}  // namespace

RoomEnetClient::RoomEnetClient(std::string address) : address_(std::move(address)) {}

// The listeners go first so that none is called during teardown, and the connection closes before
// the embedded server it may be using stops.
RoomEnetClient::~RoomEnetClient() {
    listeners_.clear();
    Close(false);
    if (embedded_.Running()) embedded_.Stop();
}

// A steady clock, so changes to the system's time don't disturb time-outs. Its zero point is
// arbitrary: a reading means something only against another one or with clockOffset_ added.
double RoomEnetClient::LocalSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Begins connecting and returns; the outcome shows up in Pump. Expects no open host, since host_
// and peer_ are overwritten, and each failure leaves host_ null and state_ as it was.
bool RoomEnetClient::Open(const std::string& host, int port) {
    if (!EnetReady()) return false;
    // No listening address, one peer, two channels (0 for reliable frames, 1 for transforms) and
    // no bandwidth limits.
    host_ = enet_host_create(nullptr, 1, 2, 0, 0);
    if (!host_) return false;
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) {
        enet_host_destroy(host_);
        host_ = nullptr;
        return false;
    }
    address.port = static_cast<enet_uint16>(port);
    peer_ = enet_host_connect(host_, &address, 2, 0);
    if (!peer_) {
        enet_host_destroy(host_);
        host_ = nullptr;
        return false;
    }
    state_ = RoomClientState::Connecting;
    connectStarted_ = LocalSeconds();
    return true;
}

// Brings the client back to Disconnected and may be called when nothing is open. The name,
// properties, region and address are left in place for the next connection.
void RoomEnetClient::Close(bool tellListeners) {
    // Taken before the reset below; an attempt that is still Connecting counts too.
    bool wasConnected = state_ != RoomClientState::Disconnected;
    if (peer_) {
        // This form raises no disconnect event on this side, so the listeners must be told by
        // hand. It has to come before the host is destroyed, as the peer lives inside the host.
        enet_peer_disconnect_now(peer_, 0);
        peer_ = nullptr;
    }
    if (host_) {
        enet_host_flush(host_);
        enet_host_destroy(host_);
        host_ = nullptr;
    }
    state_ = RoomClientState::Disconnected;
    room_ = Room{};
    inLobby_ = false;
    // A redirect needs this value afterwards, so its case saves it before calling Close.
    pending_ = Pending::None;
    redirected_ = false;
    if (tellListeners && wasConnected) Tell([](RoomListener& l) { l.OnDisconnected(); });
}

// True means that the attempt has begun, not that the server answered; success arrives later as
// OnConnectedToMaster.
bool RoomEnetClient::ConnectUsingSettings() {
    if (state_ != RoomClientState::Disconnected) return false;
    if (address_.empty()) {
        // The embedded room server: ours, on loopback, on one known port, so that
        // two games on one machine meet. When another game holds the port already,
        // this one joins its server.
        std::string error;
        const std::string port = std::to_string(kEmbeddedPort);
        if (!embedded_.Running() && embedded_.Start("bladefin-rooms", {"--port", port}, 10, error))
            engine::Log::Info("The room server runs on 127.0.0.1:{}", port);
        else if (!embedded_.Running())
            engine::Log::Info("The room server did not start here ({}): joining the one on port {}", error, port);
        // With the address now filled in, later connects skip this block and go straight to it.
        address_ = "127.0.0.1:" + port;
    }
    std::string host;
    int port = 0;
    if (!SplitAddress(address_, host, port)) {
        engine::Log::Warn("The room server's address \"{}\" is not host:port", address_);
        return false;
    }
    return Open(host, port);
}

// Brings back the connection, not the room, which Close has emptied. It uses the current address_,
// which a redirect may have changed.
bool RoomEnetClient::Reconnect() { return ConnectUsingSettings(); }

void RoomEnetClient::Disconnect() {
    if (state_ == RoomClientState::Disconnected) return;
    Close(false);
    // Told in a later frame, as every result is.
    disconnectNotice_ = true;
}

// Prefers the figure from the server's last time reply and falls back on ENet's own estimate until
// a positive one has come.
int RoomEnetClient::RoundTripTime() const {
    if (rtt_ > 0) return rtt_;
    return peer_ ? static_cast<int>(peer_->roundTripTime) : 0;
}

// Puts the six-byte header before the body: the byte 1, the type and a four-byte request number.
// The number is returned so that a later refusal can be matched to its request; 0 means there was
// no peer.
std::uint32_t RoomEnetClient::Send(std::uint8_t type, const std::vector<std::uint8_t>& body, bool reliable) {
    if (!peer_) return 0;
    Writer w;
    w.U8(1).U8(type).U32(++request_);
    w.bytes.insert(w.bytes.end(), body.begin(), body.end());
    (void)reliable;  // the kind of frame decides: transforms go unsequenced
    SendRawFrame(w.bytes);
    return request_;
}

bool RoomEnetClient::SendRawFrame(const std::vector<std::uint8_t>& frame) {
    if (!peer_ || !host_) return false;
    // A lost position is soon replaced by a newer one, so transforms travel unsequenced on channel
    // 1, where they don't hold up the reliable, ordered frames on channel 0.
    bool transform = frame.size() > 1 && frame[1] == kTransform;
    ENetPacket* p = enet_packet_create(frame.data(), frame.size(),
                                       transform ? ENET_PACKET_FLAG_UNSEQUENCED : ENET_PACKET_FLAG_RELIABLE);
    if (!p) return false;
    if (enet_peer_send(peer_, transform ? 1 : 0, p) != 0) {
        // ENet takes over the packet only when the send succeeds, so after a failure it must be
        // freed here.
        enet_packet_destroy(p);
        return false;
    }
    // Sends now instead of waiting for the next Pump to service the host.
    enet_host_flush(host_);
    return true;
}

// The transport is up, but state_ stays Connecting until the server's welcome arrives, so requests
// are still refused meanwhile.
void RoomEnetClient::OnConnect() {
    Writer w;
    w.Str(fixedRegion_).Str(nick_).Table(props_);
    Send(kHello, w.bytes);
}

// Reached from within Pump, so Close may tell the listeners directly, where Disconnect has to
// leave a notice for a later frame.
void RoomEnetClient::OnLostConnection() {
    Close(true);
}

// The answer true means the request went out; inLobby_ changes when kLobbyJoined comes in.
bool RoomEnetClient::JoinLobby() {
    if (state_ != RoomClientState::ConnectedToMaster) return false;
    Send(kJoinLobby, {});
    return true;
}

bool RoomEnetClient::CreateRoom(const std::string& code, const RoomOptions& options) {
    if (state_ != RoomClientState::ConnectedToMaster || code.empty()) return false;
    Writer w;
    // Bit 1 is visible and bit 2 open: an open, visible room sends 3, a closed but visible one 1.
    // The room list is read with the same bits.
    int flags = (options.isVisible ? 1 : 0) | (options.isOpen ? 2 : 0);
    // A request for 12 players goes out as 8, and a negative one as 0.
    w.Str(code).U8(static_cast<std::uint8_t>(std::clamp(options.maxPlayers, 0, 8))).U8(static_cast<std::uint8_t>(flags));
    w.Table(options.props).U8(static_cast<std::uint8_t>(options.lobbyKeys.size()));
    for (auto& k : options.lobbyKeys) w.Str(k);
    pending_ = Pending::Create;
    pendingCode_ = code;
    // The number is kept so that a refusal of this request can be told from the refusal of an
    // earlier one.
    pendingRequest_ = Send(kCreateRoom, w.bytes);
    // Leaving ConnectedToMaster here also blocks a second create or join until this one is
    // settled.
    state_ = RoomClientState::Joining;
    return true;
}

bool RoomEnetClient::JoinRoom(const std::string& code) {
    if (state_ != RoomClientState::ConnectedToMaster || code.empty()) return false;
    Writer w;
    w.Str(code);
    pending_ = Pending::Join;
    pendingCode_ = code;
    pendingRequest_ = Send(kJoinRoom, w.bytes);
    state_ = RoomClientState::Joining;
    return true;
}

bool RoomEnetClient::JoinRandomRoom() {
    if (state_ != RoomClientState::ConnectedToMaster) return false;
    pending_ = Pending::JoinRandom;
    // No code is known for a random room; a redirect may supply one later.
    pendingCode_.clear();
    pendingRequest_ = Send(kJoinRandom, {});
    state_ = RoomClientState::Joining;
    return true;
}

bool RoomEnetClient::LeaveRoom() {
    if (state_ != RoomClientState::Joined) return false;
    Send(kLeaveRoom, {});
    // The room's data stays until kLeft arrives and empties it; a refusal in the meantime puts the
    // state back to Joined.
    state_ = RoomClientState::Leaving;
    return true;
}

// Sends the changes without touching room_.props, which is replaced when the server answers with
// kRoomPropsChanged.
bool RoomEnetClient::SetRoomProps(const RoomTable& changes) {
    if (!IsMasterClient()) return false;
    Writer w;
    w.Table(changes);
    Send(kSetRoomProps, w.bytes);
    return true;
}

bool RoomEnetClient::SetRoomFlags(bool open, bool visible) {
    if (!IsMasterClient()) return false;
    Writer w;
    w.U8(static_cast<std::uint8_t>((visible ? 1 : 0) | (open ? 2 : 0)));
    Send(kSetRoomFlags, w.bytes);
    return true;
}

// Works out both flags at each read, since stored ones would go stale as soon as the master
// switched.
RoomMember RoomEnetClient::Decorated(const RoomMember& m) const {
    RoomMember out = m;
    out.isMaster = m.actor == room_.master;
    out.isLocal = m.actor == room_.self;
    return out;
}

// Returns copies, so a caller may hold them while later frames change the room; outside a room the
// list is empty.
std::vector<RoomMember> RoomEnetClient::Members() const {
    std::vector<RoomMember> out;
    if (!InRoom()) return out;
    for (auto& [actor, m] : room_.members) out.push_back(Decorated(m));
    return out;
}

std::optional<RoomMember> RoomEnetClient::Member(int actor) const {
    auto it = room_.members.find(actor);
    if (!InRoom() || it == room_.members.end()) return std::nullopt;
    return Decorated(it->second);
}

std::optional<RoomMember> RoomEnetClient::MemberByUserId(const std::string& userId) const {
    if (!InRoom()) return std::nullopt;
    for (auto& [actor, m] : room_.members)
        if (m.userId == userId) return Decorated(m);
    return std::nullopt;
}

// The target must be a member known here. room_.master itself moves when kMasterSwitched comes
// back.
bool RoomEnetClient::SetMasterClient(int actor) {
    if (!IsMasterClient() || !room_.members.contains(actor)) return false;
    Writer w;
    w.U16(static_cast<std::uint16_t>(actor));
    Send(kSetMaster, w.bytes);
    return true;
}

void RoomEnetClient::SetNickName(const std::string& name) {
    // Kept even while offline, because the hello sends it on the next connection.
    nick_ = name;
    if (state_ == RoomClientState::Disconnected || state_ == RoomClientState::Connecting) return;
    Writer w;
    w.Str(name);
    Send(kSetNickname, w.bytes);
}

void RoomEnetClient::SetLocalProps(const RoomTable& changes) {
    // Merges instead of replacing: a table of a=1, b=2 given an erase of b and c=3 becomes a=1,
    // c=3, and keys not named stay.
    for (auto& [k, v] : changes) {
        if (std::holds_alternative<RoomErase>(v))
            props_.erase(k);
        else
            props_[k] = v;
    }
    if (state_ == RoomClientState::Disconnected || state_ == RoomClientState::Connecting) return;
    Writer w;
    // Sends the changes alone, erase markers included; the full table goes out with the hello.
    w.Table(changes);
    Send(kSetPlayerProps, w.bytes);
}

bool RoomEnetClient::RaiseEvent(std::uint8_t code, const RoomValues& content, RoomReceivers receivers) {
    if (!InRoom() || content.size() > kMaxValues) return false;
    // An erase marker has a meaning only in a property change, and Reader::Values would mark a
    // frame containing one as bad.
    for (auto& v : content)
        if (std::holds_alternative<RoomErase>(v)) return false;
    Writer w;
    w.U8(code).U8(static_cast<std::uint8_t>(receivers)).Values(content);
    Send(kRaiseEvent, w.bytes);
    return true;
}

// The offset is set by the welcome and adjusted by each time reply, so this clock can make small
// jumps in either direction.
double RoomEnetClient::ServerTime() const { return LocalSeconds() + clockOffset_; }

bool RoomEnetClient::LoadLevel(const std::string& scene) {
    if (!IsMasterClient()) return false;
    Writer w;
    w.Str(scene);
    Send(kLoadScene, w.bytes);
    return true;
}

bool RoomEnetClient::Instantiate(const std::string& prefab) {
    if (!IsMasterClient()) return false;
    Writer w;
    w.Str(prefab);
    Send(kCreateObject, w.bytes);
    return true;
}

// Checks that the object is known but not who owns it. The local owner changes when kObjectOwner
// arrives, so reading it right after the call gives the old one.
bool RoomEnetClient::TransferOwnership(std::uint32_t view, int actor) {
    if (!InRoom() || !room_.objects.contains(view)) return false;
    Writer w;
    w.U32(view).U16(static_cast<std::uint16_t>(actor));
    Send(kTransferObject, w.bytes);
    return true;
}

bool RoomEnetClient::RequestOwnership(std::uint32_t view) {
    if (!InRoom() || !room_.objects.contains(view)) return false;
    Writer w;
    w.U32(view);
    Send(kRequestOwnership, w.bytes);
    return true;
}

bool RoomEnetClient::Destroy(std::uint32_t view) {
    if (!InRoom() || !room_.objects.contains(view)) return false;
    Writer w;
    w.U32(view);
    Send(kDestroyObject, w.bytes);
    return true;
}

bool RoomEnetClient::SendTransform(std::uint32_t view, float x, float y, float angle, float vx, float vy) {
    auto it = room_.objects.find(view);
    // Only the owner may move an object, judged by the mirror: after a transfer, sends are refused
    // until the new owner has been reported here.
    if (!InRoom() || it == room_.objects.end() || it->second.owner != room_.self) return false;
    for (float f : {x, y, angle, vx, vy})
        if (!std::isfinite(f)) return false;
    Writer w;
    w.U32(view).F32(x).F32(y).F32(angle).F32(vx).F32(vy);
    Send(kTransform, w.bytes, false);
    return true;
}

// Has no InRoom test of its own; it relies on room_ being emptied when the room is left or the
// connection closes.
std::optional<RoomObject> RoomEnetClient::Object(std::uint32_t view) const {
    auto it = room_.objects.find(view);
    if (it == room_.objects.end()) return std::nullopt;
    return it->second;
}

std::vector<RoomObject> RoomEnetClient::Objects() const {
    std::vector<RoomObject> out;
    for (auto& [v, o] : room_.objects) out.push_back(o);
    return out;
}

std::optional<RoomTransform> RoomEnetClient::LatestTransform(std::uint32_t view) const {
    auto it = room_.transforms.find(view);
    if (it == room_.transforms.end()) return std::nullopt;
    return it->second;
}

void RoomEnetClient::AddCallbackTarget(RoomListener* listener) {
    // Null and repeated registrations are ignored, so a listener isn't told the same thing twice.
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void RoomEnetClient::RemoveCallbackTarget(RoomListener* listener) { std::erase(listeners_, listener); }

template <typename F>
void RoomEnetClient::Tell(F&& f) {
    // A listener may remove itself or others while being told: each is asked only
    // while it is still registered.
    std::vector<RoomListener*> now = listeners_;
    // Walking the copy keeps the loop valid when callbacks change listeners_; one added during the
    // round is first told in the next.
    for (RoomListener* l : now)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end())
            engine::Guard("room callback", [&] { f(*l); });
}

void RoomEnetClient::Pump() {
    // Comes before the host_ test, because Disconnect has already destroyed the host by the time
    // this notice is due.
    if (disconnectNotice_) {
        disconnectNotice_ = false;
        Tell([](RoomListener& l) { l.OnDisconnected(); });
    }
    if (!host_) return;
    ENetEvent e;
    // A time-out of 0 keeps the frame from waiting on the network. The loop then takes the
    // remaining events with enet_host_check_events, which does no further socket work.
    int got = enet_host_service(host_, &e, 0);
    while (got > 0 && host_) {
        if (e.type == ENET_EVENT_TYPE_CONNECT) {
            OnConnect();
        } else if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
            OnLostConnection();
            return;
        } else if (e.type == ENET_EVENT_TYPE_RECEIVE) {
            // Copied out so that the packet is freed before any listener runs, even if that
            // listener closes the connection.
            std::vector<std::uint8_t> frame(e.packet->data, e.packet->data + e.packet->dataLength);
            enet_packet_destroy(e.packet);
            Handle(frame);
        }
        // A callback may have called Disconnect, which leaves no host to ask for more events.
        if (!host_) return;
        got = enet_host_check_events(host_, &e);
    }
    if (!host_) return;
    double now = LocalSeconds();
    // state_ leaves Connecting at the welcome, so this limit covers both the ENet connection and a
    // server that accepts it but sends no welcome.
    if (state_ == RoomClientState::Connecting && now - connectStarted_ > kConnectSeconds) {
        engine::Log::Warn("The room server at {} did not answer", address_);
        OnLostConnection();
        return;
    }
    if (state_ != RoomClientState::Connecting && now - lastTimeAsk_ > kTimeSeconds) {
        lastTimeAsk_ = now;
        Writer w;
        // The local time travels in the request and comes back in the reply, so nothing has to be
        // remembered per request.
        w.F64(now);
        Send(kTime, w.bytes);
    }
}

// Decodes one frame. The cases read their whole body into locals, check it with bad() and only
// then change the mirror and tell the listeners, so a broken frame leaves no half-made change and
// callbacks see the new state.
void RoomEnetClient::Handle(const std::vector<std::uint8_t>& frame) {
    if (frame.size() < 6 || frame[0] != 1) return;
    const std::uint8_t type = frame[1];
    Reader head(frame, 2);
    const std::uint32_t request = head.U32();
    // The body starts after the header of 1 + 1 + 4 bytes.
    Reader in(frame, 6);
    auto bad = [&] {
        if (in.bad || !in.End()) {
            engine::Log::Warn("A broken frame of type {} from the room server was dropped", type);
            return true;
        }
        return false;
    };
    switch (type) {
        case kWelcome: {
            std::string user = in.Str(), region = in.Str();
            double serverTime = in.F64();
            if (bad()) return;
            userId_ = user;
            region_ = region;
            // A first estimate that ignores the travel time; the time replies refine it.
            clockOffset_ = serverTime - LocalSeconds();
            state_ = RoomClientState::ConnectedToMaster;
            if (redirected_) {
                // The room lives on this process: join it here.
                redirected_ = false;
                // pending_ stays set through the repeated join, so a refusal still reaches the
                // failure callback of the call the game made. The listeners aren't told of this
                // welcome, as for them the join is still under way.
                Pending kind = pending_;
                Writer w;
                w.Str(pendingCode_);
                // A random join that was given a code by the redirect goes on as a join by that
                // code, so that it lands in the room already chosen.
                pendingRequest_ = Send(kind == Pending::JoinRandom && pendingCode_.empty() ? kJoinRandom : kJoinRoom,
                                       w.bytes);
                state_ = RoomClientState::Joining;
                return;
            }
            Tell([](RoomListener& l) { l.OnConnectedToMaster(); });
            return;
        }
        case kRefused: {
            int code = in.U16();
            if (bad()) return;
            // Matched by number, so a late refusal of some other request doesn't end the join in
            // progress.
            if (pending_ != Pending::None && request == pendingRequest_) {
                Pending kind = pending_;
                // Cleared, with the state restored, before the callbacks, so a listener can try
                // another room from inside its failure callback.
                pending_ = Pending::None;
                state_ = RoomClientState::ConnectedToMaster;
                std::string message = "refused with " + std::to_string(code);
                if (kind == Pending::Create) Tell([&](RoomListener& l) { l.OnCreateRoomFailed(code, message); });
                if (kind == Pending::Join) Tell([&](RoomListener& l) { l.OnJoinRoomFailed(code, message); });
                if (kind == Pending::JoinRandom) Tell([&](RoomListener& l) { l.OnJoinRandomFailed(code, message); });
                return;
            }
            if (state_ == RoomClientState::Leaving) state_ = RoomClientState::Joined;
            engine::Log::Warn("The room server refused request {} with {}", request, code);
            Tell([&](RoomListener& l) { l.OnRefused(code); });
            return;
        }
        case kLobbyJoined:
            if (bad()) return;
            inLobby_ = true;
            Tell([](RoomListener& l) { l.OnJoinedLobby(); });
            return;
        case kLobbyLeft:
            if (bad()) return;
            inLobby_ = false;
            Tell([](RoomListener& l) { l.OnLeftLobby(); });
            return;
        case kRoomList: {
            std::vector<RoomListing> list;
            // Stopping at the first bad read keeps a false count from looping up to 65535 times
            // over an exhausted frame.
            for (int n = in.U16(); n > 0 && !in.bad; --n) {
                RoomListing r;
                r.code = in.Str();
                r.players = in.U8();
                r.maxPlayers = in.U8();
                int flags = in.U8();
                r.visible = flags & 1;
                r.open = flags & 2;
                r.listed = in.Table();
                list.push_back(std::move(r));
            }
            if (bad()) return;
            Tell([&](RoomListener& l) { l.OnRoomListUpdate(list); });
            return;
        }
        case kCreated:
            // The text isn't needed but must be read, or bad() would find bytes left over. The
            // state stays Joining until kJoined.
            in.Str();
            if (bad()) return;
            Tell([](RoomListener& l) { l.OnCreatedRoom(); });
            return;
        case kJoined: {
            // Built aside and moved into room_ at the end, so a broken frame leaves the current
            // room as it was.
            Room r;
            // Fields this client doesn't use are still read, here and below, to keep the reader in
            // step with the layout.
            in.U32();
            r.code = in.Str();
            std::string region = in.Str();
            in.U8();
            r.flags = in.U8();
            r.props = in.Table();
            for (int n = in.U8(); n > 0 && !in.bad; --n) in.Str();
            r.self = in.U16();
            r.master = in.U16();
            for (int n = in.U8(); n > 0 && !in.bad; --n) {
                RoomMember m = in.Member();
                r.members[m.actor] = m;
            }
            for (int n = in.U8(); n > 0 && !in.bad; --n) {
                RoomObject o;
                o.view = in.U32();
                o.prefab = in.Str();
                o.owner = in.U16();
                o.creator = in.U16();
                r.objects[o.view] = o;
            }
            std::string scene = in.Str();
            if (bad()) return;
            // Replaces the whole mirror, so objects and transforms of an earlier room can't
            // linger.
            room_ = std::move(r);
            if (!region.empty()) region_ = region;
            pending_ = Pending::None;
            inLobby_ = false;
            state_ = RoomClientState::Joined;
            Tell([](RoomListener& l) { l.OnJoinedRoom(); });
            // Told after OnJoinedRoom, so listeners know the room before they are asked to load
            // its scene; nothing is told when scene syncing is off or the room has no scene.
            if (syncScene_ && !scene.empty()) Tell([&](RoomListener& l) { l.OnSceneLoad(scene); });
            return;
        }
        case kLeft:
            if (bad()) return;
            room_ = Room{};
            // Set before the callbacks, so a listener can already create or join another room from
            // OnLeftRoom.
            state_ = RoomClientState::ConnectedToMaster;
            Tell([](RoomListener& l) { l.OnLeftRoom(); });
            Tell([](RoomListener& l) { l.OnConnectedToMaster(); });
            return;
        case kRedirect: {
            std::string host = in.Str();
            int port = in.U16();
            std::string code = in.Str();
            if (bad()) return;
            // Close would wipe the pending request, so its kind is carried across and put back for
            // the next welcome to act on.
            Pending kind = pending_;
            Close(false);
            pending_ = kind;
            pendingCode_ = code;
            redirected_ = true;
            // Kept for later too: a Reconnect after this goes to the server the redirect named.
            address_ = host + ":" + std::to_string(port);
            if (!Open(host, port)) OnLostConnection();
            return;
        }
        case kTimeReply: {
            double sent = in.F64(), server = in.F64();
            std::uint32_t rtt = in.U32();
            if (bad()) return;
            double now = LocalSeconds();
            // Assumes the reply took half of the round trip. Sent at 100.0, received at 100.2 with
            // a server time of 500.0: the server is now at about 500.1, so the offset is 399.9.
            clockOffset_ = server + (now - sent) / 2 - now;
            rtt_ = static_cast<int>(rtt);
            return;
        }
        case kMemberEntered: {
            RoomMember m = in.Member();
            if (bad() || !InRoom()) return;
            room_.members[m.actor] = m;
            RoomMember d = Decorated(m);
            Tell([&](RoomListener& l) { l.OnPlayerEnteredRoom(d); });
            return;
        }
        case kMemberLeft: {
            int actor = in.U16();
            if (bad() || !InRoom()) return;
            auto it = room_.members.find(actor);
            if (it == room_.members.end()) return;
            // Copied before the erase, so listeners get the full member while Members() no longer
            // lists it.
            RoomMember d = Decorated(it->second);
            room_.members.erase(it);
            Tell([&](RoomListener& l) { l.OnPlayerLeftRoom(d); });
            return;
        }
        case kMasterSwitched: {
            int actor = in.U16();
            if (bad() || !InRoom()) return;
            room_.master = actor;
            // The new master is recorded even when the actor isn't a known member, but the
            // listeners are told only when there is a member to pass on.
            if (auto m = Member(actor)) Tell([&](RoomListener& l) { l.OnMasterClientSwitched(*m); });
            return;
        }
        case kPlayerChanged: {
            int actor = in.U16();
            std::string nick = in.Str();
            RoomTable table = in.Table();
            if (bad()) return;
            // Actor 0, or a frame that comes outside a room, concerns the local player: its name
            // is taken over and props_ is left alone.
            if (actor == 0 || !InRoom()) {
                nick_ = nick;
                return;
            }
            auto it = room_.members.find(actor);
            if (it == room_.members.end()) return;
            it->second.nickName = nick;
            // The frame carries the full table, not the changes, so a key missing from it is gone;
            // the listeners receive that full table too.
            it->second.props = table;
            RoomMember d = Decorated(it->second);
            Tell([&](RoomListener& l) { l.OnPlayerPropertiesUpdate(d, table); });
            return;
        }
        case kRoomPropsChanged: {
            RoomTable table = in.Table();
            if (bad() || !InRoom()) return;
            // Replaced whole, as a player's table is, so erased keys simply no longer appear.
            room_.props = table;
            Tell([&](RoomListener& l) { l.OnRoomPropertiesUpdate(table); });
            return;
        }
        case kRoomFlagsChanged: {
            int flags = in.U8();
            if (bad() || !InRoom()) return;
            // No callback announces this change; whoever cares has to read the flags again.
            room_.flags = flags;
            return;
        }
        case kEvent: {
            RoomEvent ev;
            ev.senderActor = in.U16();
            // Any byte other than 1 counts as not the master.
            ev.senderWasMaster = in.U8() == 1;
            ev.code = in.U8();
            ev.content = in.Values();
            if (bad() || !InRoom()) return;
            Tell([&](RoomListener& l) { l.OnEvent(ev); });
            return;
        }
        case kObjectCreated: {
            RoomObject o;
            o.view = in.U32();
            o.prefab = in.Str();
            o.owner = in.U16();
            o.creator = in.U16();
            if (bad() || !InRoom()) return;
            room_.objects[o.view] = o;
            Tell([&](RoomListener& l) { l.OnObjectCreated(o); });
            return;
        }
        case kObjectOwner: {
            std::uint32_t view = in.U32();
            int old = in.U16();
            int owner = in.U16();
            if (bad() || !InRoom()) return;
            auto it = room_.objects.find(view);
            if (it == room_.objects.end()) return;
            it->second.owner = owner;
            // Copied after the change, so listeners see the new owner in the object and get the
            // previous one as the separate number.
            RoomObject o = it->second;
            Tell([&](RoomListener& l) { l.OnOwnershipTransfered(o, old); });
            return;
        }
        case kObjectDestroyed: {
            std::uint32_t view = in.U32();
            if (bad() || !InRoom()) return;
            auto it = room_.objects.find(view);
            if (it == room_.objects.end()) return;
            RoomObject o = it->second;
            room_.objects.erase(it);
            // The last transform must go with the object, or LatestTransform would still answer
            // for a view that no longer exists.
            room_.transforms.erase(view);
            Tell([&](RoomListener& l) { l.OnObjectDestroyed(o); });
            return;
        }
        case kSceneLoad: {
            std::string scene = in.Str();
            if (bad() || !InRoom()) return;
            // The master is told even with scene syncing off, because its own LoadLevel merely
            // asks the server and the load starts here.
            if (syncScene_ || IsMasterClient()) Tell([&](RoomListener& l) { l.OnSceneLoad(scene); });
            return;
        }
        case kOwnershipRequested: {
            std::uint32_t view = in.U32();
            int asking = in.U16();
            if (bad() || !InRoom()) return;
            auto it = room_.objects.find(view);
            if (it == room_.objects.end()) return;
            RoomObject o = it->second;
            // Only passes the question on; the owner changes if a kObjectOwner frame follows.
            Tell([&](RoomListener& l) { l.OnOwnershipRequest(o, asking); });
            return;
        }
        case kTransformed: {
            RoomTransform t;
            t.view = in.U32();
            t.owner = in.U16();
            t.serverTime = in.F64();
            t.x = in.F32();
            t.y = in.F32();
            t.angle = in.F32();
            t.velocityX = in.F32();
            t.velocityY = in.F32();
            // Transforms aren't ordered against the reliable frames, so one can arrive before its
            // object is created or after it is destroyed; dropping it keeps orphan entries out of
            // the map.
            if (bad() || !InRoom() || !room_.objects.contains(t.view)) return;
            // Creates an entry with time 0 for an object's first transform. After that, with 12.50
            // kept, one stamped 12.45 is dropped, while one with an equal time is accepted.
            auto& kept = room_.transforms[t.view];
            if (kept.serverTime > t.serverTime) return;  // a late one, overtaken
            kept = t;
            Tell([&](RoomListener& l) { l.OnTransform(t); });
            return;
        }
        // An unknown type is ignored without a warning and the connection goes on.
        default: return;
    }
}

}  // namespace platform
