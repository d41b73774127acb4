#pragma once
// The room server's wire format: frames of little-endian fields, every value
// tagged with its type, every length and count bounded. docs/rooms-protocol.md
// describes each message; this file is its one declaration in code.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rooms {

constexpr std::uint8_t kProtocolVersion = 1;

// Limits, in bytes unless said otherwise.
constexpr std::size_t kMaxFrame = 4096;
constexpr std::size_t kMaxString = 2048;      // a string inside an event
constexpr std::size_t kMaxPropertyString = 256;  // a string inside a property table
constexpr std::size_t kMaxKey = 32;
constexpr std::size_t kMaxNickname = 64;
constexpr std::size_t kMaxName = 32;          // room codes, templates, scenes, regions
constexpr std::size_t kMaxValues = 16;        // values in one event
constexpr std::size_t kMaxProperties = 16;    // keys in one table
constexpr std::size_t kMaxLobbyKeys = 8;
constexpr std::size_t kMaxTableBytes = 1024;  // a player's or a room's whole table, encoded
constexpr std::size_t kMaxListedBytes = 256;  // the lobby-listed part of a room's table
constexpr std::size_t kMaxListedRooms = 200;  // rooms in one room list
constexpr int kMaxPlayers = 8;
constexpr std::size_t kMaxObjects = 64;       // networked objects in one room

// Our own result codes: never 0 for a failure, never negative.
enum class Code : std::uint16_t {
    Ok = 0,
    BadFrame = 4001,
    UnknownMessage = 4002,
    WrongState = 4003,
    NotMaster = 4004,
    NotOwner = 4005,
    BadField = 4006,
    TooLarge = 4007,
    WrongVersion = 4008,
    UnknownRegion = 4009,
    RoomExists = 4010,
    RoomMissing = 4011,
    RoomFull = 4012,
    RoomClosed = 4013,
    NoRoomToJoin = 4014,
    NotMember = 4015,
    UnknownObject = 4016,
    TooManyObjects = 4017,
    SharedListDown = 4018,
    TooFast = 4019,
};

// Client to server.
enum class Ask : std::uint8_t {
    Hello = 1,
    SetNickname = 2,
    SetPlayerProps = 3,
    JoinLobby = 4,
    LeaveLobby = 5,
    CreateRoom = 6,
    JoinRoom = 7,
    JoinRandom = 8,
    LeaveRoom = 9,
    SetRoomProps = 10,
    SetRoomFlags = 11,
    SetMaster = 12,
    RaiseEvent = 13,
    Time = 14,
    CreateObject = 15,
    TransferObject = 16,
    RequestOwnership = 17,
    DestroyObject = 18,
    Transform = 19,
    LoadScene = 20,
};

// Server to client.
enum class Tell : std::uint8_t {
    Welcome = 64,
    Refused = 65,
    LobbyJoined = 67,
    LobbyLeft = 68,
    RoomList = 69,
    Created = 70,
    Joined = 71,
    Left = 72,
    Redirect = 73,
    TimeReply = 74,
    // In the room's order: each carries the room's sequence number first.
    MemberEntered = 80,
    MemberLeft = 81,
    MasterSwitched = 82,
    PlayerChanged = 83,
    RoomPropsChanged = 84,
    RoomFlagsChanged = 85,
    Event = 86,
    ObjectCreated = 87,
    ObjectOwner = 88,
    ObjectDestroyed = 89,
    SceneLoad = 90,
    OwnershipRequested = 91,
    // Outside the order, on the unreliable channel.
    Transform = 95,
};

enum class Receivers : std::uint8_t { Others = 0, All = 1, Master = 2 };

constexpr std::uint8_t kFlagVisible = 1;
constexpr std::uint8_t kFlagOpen = 2;

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};
struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};
// The tags on the wire, in the order of the alternatives (Erase is 0: only in
// a property change, where it removes the key).
struct Erase {
    bool operator==(const Erase&) const = default;
};
using Value = std::variant<Erase, bool, std::int32_t, float, double, std::string, Vec2, Vec3>;
using Values = std::vector<Value>;
using Table = std::map<std::string, Value>;

class Writer {
public:
    Writer& U8(std::uint8_t v);
    Writer& U16(std::uint16_t v);
    Writer& U32(std::uint32_t v);
    Writer& F32(float v);
    Writer& F64(double v);
    Writer& Str(const std::string& s);
    Writer& Val(const Value& v);
    Writer& Vals(const Values& v);
    Writer& Tab(const Table& t);
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }
    std::size_t Size() const { return bytes_.size(); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Reads a frame field by field. The first fault sticks: every later read
// returns an empty value and Fault() says what went wrong.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    float F32();   // finite only
    double F64();  // finite only
    // Valid UTF-8 of at most `limit` bytes; `plain` also refuses control characters
    // and requires at least one byte.
    std::string Str(std::size_t limit, bool plain = false);
    Value Val(std::size_t stringLimit, bool allowErase);
    Values Vals();
    Table Tab(bool allowErase);
    bool AtEnd() const { return pos_ == size_; }
    // A frame must be read whole: bytes left over are a fault too.
    Code Finish();
    Code Fault() const { return fault_; }
    void Fail(Code c) {
        if (fault_ == Code::Ok) fault_ = c;
    }

private:
    bool Need(std::size_t n);
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    Code fault_ = Code::Ok;
};

bool ValidUtf8(const std::string& s);
const char* CodeName(Code c);

}  // namespace rooms
