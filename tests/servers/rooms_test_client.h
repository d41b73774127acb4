/*
 * Encodes requests, sends them over ENet and sorts the replies, so a test can drive the server
 * with plain calls. Out builds a request body, Client puts a six-byte header with a rising request
 * number in front of it, and each frame that arrives lands in that client's inbox until a waiting
 * call takes it. Frames are matched by type or by the request number they carry, and In reads
 * their fields from byte 6. All live clients share one list and are serviced together; nothing is
 * locked, so they belong on one thread.
 */
#pragma once
// A small client of the room server for tests, written from docs/rooms-protocol.md
// alone: its own encoder and decoder, its own ENet host, nothing of the server's code.
#include <enet/enet.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace rooms_test {

using Bytes = std::vector<std::uint8_t>;

struct V2 {
    float x, y;
    bool operator==(const V2&) const = default;
};
struct V3 {
    float x, y, z;
    bool operator==(const V3&) const = default;
};
// The empty alternative stands first in Val, so a default-built Val is Gone; Values() relies on
// that when it sizes its vector before reading. The defaulted equality here and in the vectors
// lets whole Vals and Props be compared.
struct Gone {
    bool operator==(const Gone&) const = default;
};
// Tags 0..7 in this order.
using Val = std::variant<Gone, bool, std::int32_t, float, double, std::string, V2, V3>;
using Props = std::map<std::string, Val>;

class Out {
public:
    // Copies the value's memory as it lies, so numbers go out in the byte order of the machine
    // running the test. On a little-endian one U16(2) appends 02 00.
    template <typename T>
    Out& Raw(T v) {
        std::uint8_t b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        bytes.insert(bytes.end(), b, b + sizeof(T));
        return *this;
    }
    Out& U8(std::uint8_t v) { return Raw(v); }
    Out& U16(std::uint16_t v) { return Raw(v); }
    Out& U32(std::uint32_t v) { return Raw(v); }
    Out& F32(float v) { return Raw(v); }
    Out& F64(double v) { return Raw(v); }
    // The length goes first as 16 bits and counts bytes, not characters, with no terminator: "ab"
    // becomes 02 00 61 62 on a little-endian machine. A string must stay within 65535 bytes for
    // its length to fit.
    Out& Str(const std::string& s) {
        U16(static_cast<std::uint16_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // The variant's index is the tag on the wire, so reordering Val would change the encoding. At
    // most one of the tests below matches, and Gone matches none: it is its tag byte alone. An
    // int32 of 5 gives 02 05 00 00 00 on a little-endian machine.
    Out& Value(const Val& v) {
        U8(static_cast<std::uint8_t>(v.index()));
        if (auto* b = std::get_if<bool>(&v)) U8(*b);
        if (auto* i = std::get_if<std::int32_t>(&v)) Raw(*i);
        if (auto* f = std::get_if<float>(&v)) F32(*f);
        if (auto* d = std::get_if<double>(&v)) F64(*d);
        if (auto* s = std::get_if<std::string>(&v)) Str(*s);
        if (auto* a = std::get_if<V2>(&v)) F32(a->x).F32(a->y);
        if (auto* a = std::get_if<V3>(&v)) F32(a->x).F32(a->y).F32(a->z);
        return *this;
    }
    // The count is a single byte, so a list holds at most 255 values; Table has the same limit on
    // its entries.
    Out& Values(const std::vector<Val>& vs) {
        U8(static_cast<std::uint8_t>(vs.size()));
        for (auto& v : vs) Value(v);
        return *this;
    }
    Out& Table(const Props& t) {
        U8(static_cast<std::uint8_t>(t.size()));
        for (auto& [k, v] : t) Str(k).Value(v);
        return *this;
    }
    Bytes bytes;
};

// Reads fields in the order they were written. It keeps a reference to the bytes, not a copy, so
// the buffer must outlive the reader.
class In {
public:
    explicit In(const Bytes& b, std::size_t at = 0) : b_(b), at_(at) {}
    // A read past the end sets `bad`, returns zero and leaves the position where it was. With
    // three bytes left U32 fails, yet a U8 after it still succeeds, so check `bad` once the whole
    // frame is read; no later read clears it.
    template <typename T>
    T Raw() {
        T v{};
        if (at_ + sizeof(T) > b_.size()) {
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
    float F32() { return Raw<float>(); }
    double F64() { return Raw<double>(); }
    std::string Str() {
        std::size_t n = U16();
        if (at_ + n > b_.size()) {
            bad = true;
            return {};
        }
        std::string s(b_.begin() + static_cast<long>(at_), b_.begin() + static_cast<long>(at_ + n));
        at_ += n;
        return s;
    }
    // The inverse of Out::Value. An unknown tag sets `bad` and yields Gone, but since its length
    // is unknown the position stays just behind the tag, and whatever is read next is not to be
    // relied on.
    Val Value() {
        switch (U8()) {
            case 1: return U8() != 0;
            case 2: return Raw<std::int32_t>();
            case 3: return F32();
            case 4: return F64();
            case 5: return Str();
            case 6: { float x = F32(); return V2{x, F32()}; }
            case 7: { float x = F32(), y = F32(); return V3{x, y, F32()}; }
            case 0: return Gone{};
            default: bad = true; return Gone{};
        }
    }
    // The count byte bounds the loop, so even a cut-off frame ends after at most 255 elements;
    // those past the end come out as Gone.
    std::vector<Val> Values() {
        std::vector<Val> out(U8());
        for (auto& v : out) v = Value();
        return out;
    }
    Props Table() {
        Props out;
        for (int n = U8(); n > 0; --n) {
            std::string k = Str();
            // The key has to be read before its value, hence the named `k`. When a key comes twice
            // the later value wins, and the map is then smaller than the count that was sent.
            out[k] = Value();
        }
        return out;
    }
    // True when every byte was consumed. Checked together with `bad`, it shows that a frame had
    // neither too few fields nor too many.
    bool End() const { return at_ == b_.size(); }
    bool bad = false;

private:
    const Bytes& b_;
    std::size_t at_;
};

// The message numbers of the protocol document.
enum Ask : std::uint8_t {
    // Numbered on from 1 without gaps, so kJoinRoom is 7 and kLoadScene 20. A name inserted in the
    // middle would shift all that follow.
    kHello = 1, kSetNickname, kSetPlayerProps, kJoinLobby, kLeaveLobby, kCreateRoom, kJoinRoom, kJoinRandom,
    kLeaveRoom, kSetRoomProps, kSetRoomFlags, kSetMaster, kRaiseEvent, kTime, kCreateObject, kTransferObject,
    kRequestOwnership, kDestroyObject, kTransform, kLoadScene,
};
enum Tell : std::uint8_t {
    // The order matters beyond the names: Answer takes types below kMemberEntered (80) for replies
    // to a request, except kRoomList. From 80 on the numbers run to kOwnershipRequested at 91, and
    // kTransformed is set apart at 95.
    kWelcome = 64, kRefused = 65, kLobbyJoined = 67, kLobbyLeft = 68, kRoomList = 69, kCreated = 70, kJoined = 71,
    kLeft = 72, kRedirect = 73, kTimeReply = 74, kMemberEntered = 80, kMemberLeft, kMasterSwitched, kPlayerChanged,
    kRoomPropsChanged, kRoomFlagsChanged, kEvent, kObjectCreated, kObjectOwner, kObjectDestroyed, kSceneLoad,
    kOwnershipRequested, kTransformed = 95,
};

struct Frame {
    std::uint8_t type = 0;
    std::uint32_t head = 0;  // the request answered, or the room's sequence number
    Bytes bytes;             // the whole frame; fields start at 6
    // The reader refers to this frame's own bytes, so keep the Frame in a variable while reading;
    // a body taken from a temporary would dangle after the statement.
    In Body() const { return In(bytes, 6); }
};

class Client {
public:
    explicit Client(int port) {
        // No address to bind, one peer and two channels: SendRaw uses channel 0 for reliable
        // frames and channel 1 for the others.
        host_ = enet_host_create(nullptr, 1, 2, 0, 0);
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        address.port = static_cast<enet_uint16>(port);
        peer_ = enet_host_connect(host_, &address, 2, 0);
        // Joins the shared list before waiting, then gives the handshake up to three seconds.
        // Failure raises no error here; a test has to ask Connected().
        All().push_back(this);
        auto until = Clock::now() + std::chrono::seconds(3);
        while (!connected_ && Clock::now() < until) Service(10);
    }
    ~Client() {
        // Leaves the list first, so that no other client's Service reaches a destroyed host.
        std::erase(All(), this);
        if (peer_ && connected_) enet_peer_disconnect_now(peer_, 0);
        enet_host_flush(host_);
        enet_host_destroy(host_);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool Connected() const { return connected_; }
    // Leaves without a word, as a crashed game would: the server hears nothing more.
    void Vanish() {
        // A reset sends nothing and raises no disconnect event on this side, so the flag has to be
        // cleared by hand. The destructor then sends no notice either.
        enet_peer_reset(peer_);
        connected_ = false;
    }
    void Quit() {
        // Tells the server at once without waiting for its acknowledgement. ENet raises no local
        // event for this call, hence the flag set by hand below.
        enet_peer_disconnect_now(peer_, 0);
        enet_host_flush(host_);
        connected_ = false;
    }

    // Sends the bytes untouched, with no header added, so a test can also send malformed frames.
    // The flush puts them on the wire now rather than at the next service.
    void SendRaw(const Bytes& frame, bool reliable = true) {
        ENetPacket* p = enet_packet_create(frame.data(), frame.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
        enet_peer_send(peer_, reliable ? 0 : 1, p);
        enet_host_flush(host_);
    }
    // Sends one request; returns its number.
    std::uint32_t Send(std::uint8_t type, const Out& body = Out(), bool reliable = true) {
        Out frame;
        // Six bytes of header: 1, the type and the request number. Numbers start at 1 for each
        // client, and the server's reply carries the number back in `head`.
        frame.U8(1).U8(type).U32(++request_);
        frame.bytes.insert(frame.bytes.end(), body.bytes.begin(), body.bytes.end());
        SendRaw(frame.bytes, reliable);
        return request_;
    }

    // The first frame of that type not yet taken; type 0 when none came in time.
    Frame Take(std::uint8_t type, double seconds = 3) {
        auto until = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        for (;;) {
            // Takes the oldest match and leaves the others in their order for later calls. The
            // inbox is searched before the clock is checked, so a frame already there is found
            // even with `seconds` at 0.
            for (auto it = inbox_.begin(); it != inbox_.end(); ++it)
                if (it->type == type) {
                    Frame f = std::move(*it);
                    inbox_.erase(it);
                    return f;
                }
            if (Clock::now() >= until) return {};
            Service(5);
        }
    }
    // The answer to request `r`: a refusal or any reply that names it.
    Frame Answer(std::uint32_t r, double seconds = 3) {
        auto until = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        for (;;) {
            // From kMemberEntered on, `head` is a room's sequence number that may happen to equal
            // `r`, so those types are passed over, as are room lists. Without that, event number 5
            // could pass for the answer to request 5.
            for (auto it = inbox_.begin(); it != inbox_.end(); ++it)
                if (it->head == r && it->type < kMemberEntered && it->type != kRoomList) {
                    Frame f = std::move(*it);
                    inbox_.erase(it);
                    return f;
                }
            if (Clock::now() >= until) return {};
            Service(5);
        }
    }
    // The code of a refusal of request `r`; 0 when the request was answered otherwise.
    int RefusalOf(std::uint32_t r) {
        Frame f = Answer(r);
        // -1 means that no answer came within Answer's three seconds, which keeps silence apart
        // from success.
        if (f.type != kRefused) return f.type == 0 ? -1 : 0;
        return f.Body().U16();
    }
    // Everything that arrives for `seconds`, in order, and clears the inbox.
    std::vector<Frame> Drain(double seconds = 0.3) {
        auto until = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (Clock::now() < until) Service(5);
        // Frames that were waiting before the call are included and come first.
        std::vector<Frame> out(inbox_.begin(), inbox_.end());
        inbox_.clear();
        return out;
    }
    // Services every client once without waiting (unless told not to); returns what
    // this one holds and clears it.
    std::vector<Frame> Poll(bool service = true) {
        // One Service pass pumps every live client, so after polling one a test can collect from
        // the others with `service` false and not let time move on between them.
        if (service) Service(0);
        std::vector<Frame> out(std::make_move_iterator(inbox_.begin()), std::make_move_iterator(inbox_.end()));
        inbox_.clear();
        return out;
    }
    bool Disconnected(double seconds) {
        auto until = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (connected_ && Clock::now() < until) Service(10);
        return !connected_;
    }

    // Hello; returns the user id the server gave ("" when refused).
    std::string Hello(const std::string& nick, const std::string& region = "", const Props& props = {}) {
        Out o;
        o.Str(region).Str(nick).Table(props);
        Frame f = Answer(Send(kHello, o));
        // Also taken when no answer came: the result is empty and the stored user id and region
        // keep their earlier values.
        if (f.type != kWelcome) return {};
        In in = f.Body();
        userId = in.Str();
        this->region = in.Str();
        return userId;
    }
    // Creates a room; the Joined frame (type 0 when refused) and the refusal code.
    Frame Create(const std::string& code, std::uint8_t maxPlayers = 8, std::uint8_t flags = 3, const Props& props = {},
                 const std::vector<std::string>& lobbyKeys = {}) {
        Out o;
        o.Str(code).U8(maxPlayers).U8(flags).Table(props).U8(static_cast<std::uint8_t>(lobbyKeys.size()));
        for (auto& k : lobbyKeys) o.Str(k);
        // Two replies may carry this request number, Created and then Joined; Await passes over
        // the first and returns the second.
        return Await(Send(kCreateRoom, o));
    }
    Frame Join(const std::string& code) {
        Out o;
        o.Str(code);
        return Await(Send(kJoinRoom, o));
    }
    Frame JoinRandom() { return Await(Send(kJoinRandom)); }
    std::uint32_t Raise(std::uint8_t code, std::uint8_t receivers, const std::vector<Val>& values) {
        Out o;
        o.U8(code).U8(receivers).Values(values);
        return Send(kRaiseEvent, o);
    }

    std::string userId, region;
    int refused = 0;  // the code of the last refusal seen by Create or Join
    // Set from the last Joined frame; a refused or unanswered request leaves the earlier number in
    // place.
    std::uint16_t actor = 0;

private:
    using Clock = std::chrono::steady_clock;
    // Waits for Joined or a refusal of a room request (Created comes first when making one).
    Frame Await(std::uint32_t r) {
        refused = 0;
        for (;;) {
            Frame f = Answer(r);
            // Each turn starts a new Answer with its own three seconds, so creating a room can
            // wait about twice that long.
            if (f.type == kCreated) continue;
            if (f.type == kRefused) refused = f.Body().U16();
            if (f.type == kJoined) {
                In in = f.Body();
                // These reads only move the position past the fields in front of the actor number.
                // Their order must follow the frame's layout; skipping one would make `actor` come
                // from the wrong bytes.
                in.U32(), in.Str(), in.Str(), in.U8(), in.U8(), in.Table();
                for (int n = in.U8(); n > 0; --n) in.Str();
                actor = in.U16();
            }
            // A redirect is handed back with its type intact so the caller can tell it from a
            // refusal. Anything else becomes type 0, with `refused` telling a refusal from
            // silence, where it stays 0.
            return f.type == kJoined || f.type == kRedirect ? f : (f.type = 0, f);
        }
    }
    // Every live client is serviced while any one waits, so none of them goes
    // unanswered long enough for the server to give up on it.
    static std::vector<Client*>& All() {
        static std::vector<Client*> all;
        return all;
    }
    void Service(int ms) {
        // The others are pumped without waiting; only the calling client then blocks, for up to
        // `ms`.
        for (Client* c : All()) c->ServiceOwn(0);
        ServiceOwn(ms);
    }
    void ServiceOwn(int ms) {
        ENetEvent e;
        // Only this first call may wait. The check at the end of the loop fetches events already
        // queued, so one call empties the queue, and zero or an error ends it.
        int got = enet_host_service(host_, &e, static_cast<enet_uint32>(ms));
        while (got > 0) {
            if (e.type == ENET_EVENT_TYPE_CONNECT) connected_ = true;
            if (e.type == ENET_EVENT_TYPE_DISCONNECT) connected_ = false;
            if (e.type == ENET_EVENT_TYPE_RECEIVE) {
                Frame f;
                f.bytes.assign(e.packet->data, e.packet->data + e.packet->dataLength);
                // The reader points into `f.bytes`, so its fields must be read before `f` is moved
                // into the inbox. A frame too short for a header is kept, with zero for the fields
                // it lacks.
                In in(f.bytes);
                in.U8();
                f.type = in.U8();
                f.head = in.U32();
                inbox_.push_back(std::move(f));
                enet_packet_destroy(e.packet);
            }
            got = enet_host_check_events(host_, &e);
        }
    }
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    bool connected_ = false;
    std::uint32_t request_ = 0;
    std::deque<Frame> inbox_;
};

}  // namespace rooms_test
