/*
 * Turns frames from clients into changes of player and room state and into the frames that tell
 * others. Received checks a frame and picks its handler; the handler reads the body, checks it,
 * changes state and answers through the outbox, or returns a code that goes back as a refusal.
 * Clients point at their room and rooms list their members, and Enter and Leave keep both sides in
 * step. Room changes mark a region dirty and Tick sends the lobby lists, so it must be called
 * regularly. With a shared list, joins may be redirected to another process.
 */
#include "room_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace rooms {

namespace {

const char* const kRegions[] = {"us", "asia", "au", "eu", "cae", "in", "jp", "ru", "rue", "za", "sa", "kr", "tr", "usw"};

// Six ASCII digits and nothing else: "004217" passes, "4217" and "42a170" do not. Codes stay
// strings, so leading zeros count.
bool IsRoomCode(const std::string& code) {
    return code.size() == 6 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// No region name holds a slash, so region and code cannot run together: "eu/123456".
std::string Key(const std::string& region, const std::string& code) { return region + "/" + code; }

// Merges a change into a table: an Erase value removes its key.
Table Merged(Table table, const Table& change) {
    // The table is a copy, so the caller can measure the result and still refuse it. {a: 1, b: 2}
    // changed by {a: Erase, c: 3} gives {b: 2, c: 3}.
    for (const auto& [k, v] : change) {
        if (std::holds_alternative<Erase>(v)) table.erase(k);
        else table[k] = v;
    }
    return table;
}

std::size_t Encoded(const Table& t) { return Writer().Tab(t).Size(); }

// Keys with no such property are passed over, so a lobby key may be named before its property is
// set.
Table Listed(const Table& props, const std::vector<std::string>& keys) {
    Table out;
    for (const auto& k : keys)
        if (auto it = props.find(k); it != props.end()) out.emplace(k, it->second);
    return out;
}

constexpr int kLoggedRefusals = 5;

void Log(const std::string& line) { fmt::print(stderr, "bladefin-rooms: {}\n", line); }

}  // namespace

RoomService::RoomService(Outbox& out, SharedList* shared, ServiceOptions options)
    : out_(out), shared_(shared), options_(std::move(options)) {
    // random_device gives 32 bits a draw, so two are joined to fill the upper and the lower half.
    idSeed_ = std::random_device{}();
    idSeed_ = (idSeed_ << 32) ^ std::random_device{}();
}

RoomService::~RoomService() {
    // Rooms still open are taken off the shared list and their codes freed at once, rather than
    // when the process's heartbeat lapses. The shared list must therefore outlive this object.
    if (shared_)
        for (auto& [key, room] : rooms_) {
            shared_->Publish(room->region, room->code, "");
            shared_->Release(room->region, room->code);
        }
}

bool RoomService::IsRegion(const std::string& region) {
    return std::find(std::begin(kRegions), std::end(kRegions), region) != std::end(kRegions);
}

// Built once, on first use. A type byte without an entry here is answered with UnknownMessage, so
// a new request needs a line in this table.
const std::map<Ask, RoomService::Handler>& RoomService::Handlers() {
    static const std::map<Ask, Handler> handlers{
        {Ask::Hello, &RoomService::OnHello},
        {Ask::SetNickname, &RoomService::OnSetNickname},
        {Ask::SetPlayerProps, &RoomService::OnSetPlayerProps},
        {Ask::JoinLobby, &RoomService::OnJoinLobby},
        {Ask::LeaveLobby, &RoomService::OnLeaveLobby},
        {Ask::CreateRoom, &RoomService::OnCreateRoom},
        {Ask::JoinRoom, &RoomService::OnJoinRoom},
        {Ask::JoinRandom, &RoomService::OnJoinRandom},
        {Ask::LeaveRoom, &RoomService::OnLeaveRoom},
        {Ask::SetRoomProps, &RoomService::OnSetRoomProps},
        {Ask::SetRoomFlags, &RoomService::OnSetRoomFlags},
        {Ask::SetMaster, &RoomService::OnSetMaster},
        {Ask::RaiseEvent, &RoomService::OnRaiseEvent},
        {Ask::Time, &RoomService::OnTime},
        {Ask::CreateObject, &RoomService::OnCreateObject},
        {Ask::TransferObject, &RoomService::OnTransferObject},
        {Ask::RequestOwnership, &RoomService::OnRequestOwnership},
        {Ask::DestroyObject, &RoomService::OnDestroyObject},
        {Ask::Transform, &RoomService::OnTransform},
        {Ask::LoadScene, &RoomService::OnLoadScene},
    };
    return handlers;
}

void RoomService::Connected(ClientId id, double now) {
    Client& c = clients_[id];
    // A new client starts with a full allowance, half a second's worth of messages at the given
    // rate.
    c.connectedAt = c.allowanceAt = now;
    c.allowance = options_.rate / 2;
}

void RoomService::Disconnected(ClientId id) {
    auto it = clients_.find(id);
    // Tick removes silent clients itself, so a later call for the same id finds nothing and ends
    // here.
    if (it == clients_.end()) return;
    // Leave comes first, since it needs the client's room and actor, and the record is gone after
    // the erase.
    Leave(it->second);
    clients_.erase(it);
    lastList_.erase(id);
}

void RoomService::Received(ClientId id, const std::uint8_t* data, std::size_t size, bool reliable, double now) {
    auto it = clients_.find(id);
    if (it == clients_.end()) return;
    // What one client sends is bounded, since the room passes it on to everyone.
    if (options_.rate > 0) {
        Client& c = it->second;
        // A token bucket: time earns rate tokens a second up to rate / 2, and a frame costs one.
        // At rate 40 the store holds 20, and 0.1 s earns 4. A frame refused for speed costs
        // nothing, and what was earned so far is kept.
        c.allowance = std::min(options_.rate / 2, c.allowance + (now - c.allowanceAt) * options_.rate);
        c.allowanceAt = now;
        if (c.allowance < 1) return Refuse(id, 0, Code::TooFast);
        c.allowance -= 1;
    }
    if (size > kMaxFrame) return Refuse(id, 0, Code::TooLarge);
    Reader in(data, size);
    std::uint8_t version = in.U8();
    auto type = static_cast<Ask>(in.U8());
    std::uint32_t request = in.U32();
    if (in.Fault() != Code::Ok) return Refuse(id, 0, Code::BadFrame);
    if (version != kProtocolVersion) return Refuse(id, request, Code::WrongVersion);
    auto handler = Handlers().find(type);
    if (handler == Handlers().end()) return Refuse(id, request, Code::UnknownMessage);
    // Only transforms may come unordered: everything else is part of a room's order.
    if (!reliable && type != Ask::Transform) return Refuse(id, request, Code::BadFrame);
    Client& client = it->second;
    if (!client.greeted && type != Ask::Hello) return Refuse(id, request, Code::WrongState);
    // The handler goes on reading right after the six header bytes: version, type and request
    // number.
    Context c{id, client, request, in, now};
    Code result = (this->*handler->second)(c);
    if (result != Code::Ok) Refuse(id, request, result);
}

// The request number lets the client match the refusal to what it asked; 0 stands for a frame
// refused before its number could be relied on.
void RoomService::Refuse(ClientId id, std::uint32_t request, Code code) {
    // Logged, but only the first few of each client, so a flood cannot fill the log.
    if (auto it = clients_.find(id); it != clients_.end() && ++it->second.refusals <= kLoggedRefusals)
        Log(fmt::format("refused client {}{}: {} ({}){}", id, it->second.userId.empty() ? "" : " " + it->second.userId,
                        CodeName(code), static_cast<int>(code),
                        it->second.refusals == kLoggedRefusals ? "; its further refusals go unlogged" : ""));
    Writer w;
    w.U8(kProtocolVersion).U8(static_cast<std::uint8_t>(Tell::Refused)).U32(request).U16(static_cast<std::uint16_t>(code));
    Send(id, w.Take());
}

void RoomService::Tick(double now) {
    // Collected first, because Disconnected erases from the map being walked.
    std::vector<ClientId> silent;
    for (auto& [id, client] : clients_)
        if (!client.greeted && now - client.connectedAt > options_.helloSeconds) silent.push_back(id);
    for (ClientId id : silent) {
        Log(fmt::format("dropping client {}: it said nothing", id));
        out_.Drop(id);
        Disconnected(id);
    }
    // A beat each second leaves room for a few missed ones before a key that lives five seconds
    // lapses.
    if (shared_ && now - lastBeat_ >= 1) {
        lastBeat_ = now;
        shared_->Beat();
    }
    // Other processes' rooms change without telling us: look again each second.
    if (shared_ && now - lastSharedList_ >= 1) {
        lastSharedList_ = now;
        for (auto& [id, client] : clients_)
            if (client.inLobby) dirtyRegions_.insert(client.region);
    }
    // Changes since the last tick are gathered by region, so ten changes in one region still cost
    // each of its lobby clients at most one list.
    for (const auto& region : dirtyRegions_) {
        auto entries = ListEntries(region);
        for (auto& [id, client] : clients_)
            if (client.inLobby && client.region == region) SendRoomList(id, entries);
    }
    dirtyRegions_.clear();
}

std::string RoomService::NewUserId() {
    // Never plain decimals, which the game keeps for its bots' ids.
    std::mt19937_64 gen(idSeed_++);
    // Each call uses the next seed, so no two calls start the generator alike. The width is fixed:
    // a draw of 255 would be written u00000000000000ff.
    return fmt::format("u{:016x}", gen());
}

// Nothing is stored until the whole body is read and checked, so a refused hello leaves the client
// ungreeted and free to try again. Welcome returns the new id, the region actually used and the
// server's time.
Code RoomService::OnHello(Context& c) {
    std::string region = c.in.Str(kMaxName);
    std::string nickname = c.in.Str(kMaxNickname);
    Table props = c.in.Tab(false);
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (c.client.greeted) return Code::WrongState;
    if (region.empty()) region = options_.defaultRegion;
    if (!IsRegion(region)) return Code::UnknownRegion;
    // The unsigned type matters: bytes of UTF-8 letters beyond ASCII are 128 and up and pass,
    // whereas as signed values they would be negative and count as control characters.
    for (unsigned char ch : nickname)
        if (ch < 0x20 || ch == 0x7f) return Code::BadField;
    if (Encoded(props) > kMaxTableBytes) return Code::TooLarge;
    c.client.greeted = true;
    c.client.region = region;
    c.client.nickname = nickname;
    c.client.props = std::move(props);
    c.client.userId = NewUserId();
    Writer w;
    w.U8(kProtocolVersion).U8(static_cast<std::uint8_t>(Tell::Welcome)).U32(c.request);
    w.Str(c.client.userId).Str(region).F64(c.now);
    Send(c.id, w.Take());
    return Code::Ok;
}

// A player's own name and table are echoed to the writer, and to the room when in one.
void RoomService::TellPlayerChanged(Context& c) {
    Writer w;
    // In a room the frame takes the next number of the room's order; outside one it carries 0 for
    // both the order and the actor.
    if (c.client.room) {
        w = Ordered(*c.client.room, Tell::PlayerChanged);
        w.U16(c.client.actor).Str(c.client.nickname).Tab(c.client.props);
        ToRoom(*c.client.room, w.Take());
    } else {
        w.U8(kProtocolVersion).U8(static_cast<std::uint8_t>(Tell::PlayerChanged)).U32(0);
        w.U16(0).Str(c.client.nickname).Tab(c.client.props);
        Send(c.id, w.Take());
    }
}

Code RoomService::OnSetNickname(Context& c) {
    std::string nickname = c.in.Str(kMaxNickname);
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    for (unsigned char ch : nickname)
        if (ch < 0x20 || ch == 0x7f) return Code::BadField;
    c.client.nickname = nickname;
    TellPlayerChanged(c);
    return Code::Ok;
}

Code RoomService::OnSetPlayerProps(Context& c) {
    Table change = c.in.Tab(true);
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    // The limit is measured on the merged table, not on the change, so many small changes cannot
    // grow it past the limit.
    Table merged = Merged(c.client.props, change);
    if (Encoded(merged) > kMaxTableBytes) return Code::TooLarge;
    c.client.props = std::move(merged);
    TellPlayerChanged(c);
    return Code::Ok;
}

Code RoomService::OnJoinLobby(Context& c) {
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (c.client.room) return Code::WrongState;
    c.client.inLobby = true;
    Writer w;
    w.U8(kProtocolVersion).U8(static_cast<std::uint8_t>(Tell::LobbyJoined)).U32(c.request);
    Send(c.id, w.Take());
    // Forgetting the last list makes SendRoomList send even an unchanged one, so a client that
    // comes back to the lobby gets its list.
    lastList_.erase(c.id);
    SendRoomList(c.id, ListEntries(c.client.region));
    return Code::Ok;
}

Code RoomService::OnLeaveLobby(Context& c) {
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (!c.client.inLobby) return Code::WrongState;
    c.client.inLobby = false;
    Writer w;
    w.U8(kProtocolVersion).U8(static_cast<std::uint8_t>(Tell::LobbyLeft)).U32(c.request);
    Send(c.id, w.Take());
    return Code::Ok;
}

// SendRoomList and OnJoinRandom read these fields back in the same order, so the three must change
// together, and in every process that shares the list. The address is there for redirects and is
// not passed on to lobby clients.
std::string RoomService::Entry(const Room& room) const {
    Writer w;
    w.Str(options_.address).Str(room.code).U8(static_cast<std::uint8_t>(room.members.size())).U8(room.maxPlayers).U8(room.flags);
    w.Tab(Listed(room.props, room.lobbyKeys));
    auto bytes = w.Take();
    return std::string(bytes.begin(), bytes.end());
}

// Own rooms come from memory and those of other processes from the shared list, which leaves ours
// out, so none is listed twice. When the shared list cannot be read, own rooms are still shown.
std::vector<std::string> RoomService::ListEntries(const std::string& region) {
    std::vector<std::string> entries;
    for (auto& [key, room] : rooms_)
        if (room->region == region && (room->flags & kFlagVisible)) entries.push_back(Entry(*room));
    if (shared_) {
        bool down = false;
        for (auto& e : shared_->Listed(region, down)) entries.push_back(std::move(e));
    }
    return entries;
}

void RoomService::SendRoomList(ClientId id, const std::vector<std::string>& entries) {
    // One entry: code, players, max players, flags, the lobby-listed properties.
    Writer w;
    // This count only holds its place in the frame: entries that fail the checks below are left
    // out, and it is corrected at the end.
    std::size_t count = std::min(entries.size(), kMaxListedRooms);
    w.U8(kProtocolVersion).U8(static_cast<std::uint8_t>(Tell::RoomList)).U32(0).U16(static_cast<std::uint16_t>(count));
    std::size_t written = 0;
    for (const auto& e : entries) {
        if (written == count) break;
        // Entries are read back with our own reader: one that does not parse is dropped.
        Reader r(reinterpret_cast<const std::uint8_t*>(e.data()), e.size());
        r.Str(kMaxName * 4);
        std::string code = r.Str(kMaxName);
        std::uint8_t players = r.U8(), max = r.U8(), flags = r.U8();
        Table listed = r.Tab(false);
        if (r.Finish() != Code::Ok) continue;
        if (!(flags & kFlagVisible)) continue;
        w.Str(code).U8(players).U8(max).U8(flags).Tab(listed);
        ++written;
    }
    auto frame = w.Take();
    // Patch the count for entries dropped above.
    frame[6] = static_cast<std::uint8_t>(written & 0xff);
    // The count follows the version (1 byte), the type (1) and a 32-bit number (4), so it sits at
    // bytes 6 and 7, low byte first: 300 would be 44 and 1.
    frame[7] = static_cast<std::uint8_t>(written >> 8);
    std::string text(frame.begin(), frame.end());
    // The same frame as last time is not sent again, which keeps the refresh each second quiet
    // when nothing changed.
    if (lastList_[id] == text) return;
    lastList_[id] = text;
    Send(id, std::move(frame));
}

RoomService::Room* RoomService::FindRoom(const std::string& region, const std::string& code) {
    auto it = rooms_.find(Key(region, code));
    return it == rooms_.end() ? nullptr : it->second.get();
}

// Hidden and closed rooms are published too, flags included; whoever reads the list filters by
// them.
void RoomService::PublishRoom(Room& room) {
    dirtyRegions_.insert(room.region);
    if (shared_) shared_->Publish(room.region, room.code, Entry(room));
}

Code RoomService::OnCreateRoom(Context& c) {
    std::string code = c.in.Str(kMaxName);
    std::uint8_t maxPlayers = c.in.U8();
    std::uint8_t flags = c.in.U8();
    Table props = c.in.Tab(false);
    std::size_t keyCount = c.in.U8();
    // Checked ahead of the loop it bounds, before the body as a whole is judged.
    if (keyCount > kMaxLobbyKeys) return Code::TooLarge;
    std::vector<std::string> lobbyKeys;
    for (std::size_t i = 0; i < keyCount; ++i) lobbyKeys.push_back(c.in.Str(kMaxKey, true));
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (c.client.room) return Code::WrongState;
    // Any flag bit beyond visible and open is refused. A player limit of 0 is accepted and means
    // the maximum.
    if (!IsRoomCode(code) || maxPlayers > kMaxPlayers || (flags & ~(kFlagVisible | kFlagOpen))) return Code::BadField;
    if (maxPlayers == 0) maxPlayers = kMaxPlayers;
    if (Encoded(props) > kMaxTableBytes || Encoded(Listed(props, lobbyKeys)) > kMaxListedBytes) return Code::TooLarge;
    if (FindRoom(c.client.region, code)) return Code::RoomExists;
    // The code is claimed after all other checks, so a refused request leaves no claim behind.
    // CloseRoom gives it back.
    if (shared_) {
        auto claim = shared_->ClaimCode(c.client.region, code);
        if (claim == SharedList::Claim::Taken) return Code::RoomExists;
        if (claim == SharedList::Claim::Down) return Code::SharedListDown;
    }
    auto room = std::make_unique<Room>();
    room->region = c.client.region;
    room->code = code;
    room->born = roomsBorn_++;
    room->maxPlayers = maxPlayers;
    room->flags = flags;
    room->props = std::move(props);
    room->lobbyKeys = std::move(lobbyKeys);
    // Clients keep plain pointers to the room. They stay valid because the map holds it by
    // unique_ptr, and Leave closes a room only once its last member is out.
    Room& made = *room;
    rooms_.emplace(Key(made.region, code), std::move(room));
    Log(fmt::format("room {} made in {}", code, made.region));
    Writer w;
    w.U8(kProtocolVersion).U8(static_cast<std::uint8_t>(Tell::Created)).U32(c.request).Str(code);
    Send(c.id, w.Take());
    Enter(c.id, c.client, made, c.request);
    return Code::Ok;
}

void RoomService::Enter(ClientId id, Client& client, Room& room, std::uint32_t request) {
    client.inLobby = false;
    client.room = &room;
    client.actor = room.nextActor++;
    room.members.emplace(client.actor, id);
    // Master 0 means none yet, so the first to enter a new room becomes its master.
    if (room.master == 0) room.master = client.actor;

    // The others hear of the newcomer, who is left out here and learns of everyone from Joined
    // instead. That frame carries room.seq as it stands after this step, so the next ordered frame
    // the newcomer gets has seq + 1.
    Writer entered = Ordered(room, Tell::MemberEntered);
    entered.U16(client.actor).Str(client.userId).Str(client.nickname).Tab(client.props);
    ToRoom(room, entered.Take(), id);

    // The newcomer's picture of the room, as of the order's present point.
    Writer w;
    w.U8(kProtocolVersion).U8(static_cast<std::uint8_t>(Tell::Joined)).U32(request).U32(room.seq);
    w.Str(room.code).Str(room.region).U8(room.maxPlayers).U8(room.flags).Tab(room.props);
    w.U8(static_cast<std::uint8_t>(room.lobbyKeys.size()));
    for (const auto& k : room.lobbyKeys) w.Str(k);
    w.U16(client.actor).U16(room.master);
    w.U8(static_cast<std::uint8_t>(room.members.size()));
    for (auto& [actor, member] : room.members) {
        const Client& m = clients_.at(member);
        w.U16(actor).Str(m.userId).Str(m.nickname).Tab(m.props);
    }
    w.U8(static_cast<std::uint8_t>(room.objects.size()));
    for (auto& [view, object] : room.objects) w.U32(view).Str(object.templateName).U16(object.owner).U16(object.creator);
    w.Str(room.scene);
    Send(id, w.Take());
    PublishRoom(room);
}

Code RoomService::OnJoinRoom(Context& c) {
    std::string code = c.in.Str(kMaxName);
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (c.client.room) return Code::WrongState;
    Room* room = FindRoom(c.client.region, code);
    // Own rooms are tried first; a code held by another process is answered with a redirect to it.
    // The client stays here without a room, and whether that room is open or full is for its own
    // process to say.
    if (!room && shared_ && IsRoomCode(code)) {
        bool down = false;
        auto holder = shared_->Holder(c.client.region, code, down);
        if (down) return Code::SharedListDown;
        if (holder) {
            auto colon = holder->rfind(':');
            if (colon == std::string::npos) return Code::RoomMissing;
            int port = std::atoi(holder->c_str() + colon + 1);
            if (port <= 0 || port > 65535) return Code::RoomMissing;
            Writer w;
            w.U8(kProtocolVersion).U8(static_cast<std::uint8_t>(Tell::Redirect)).U32(c.request);
            w.Str(holder->substr(0, colon)).U16(static_cast<std::uint16_t>(port)).Str(code);
            Send(c.id, w.Take());
            return Code::Ok;
        }
    }
    if (!room) return Code::RoomMissing;
    if (!(room->flags & kFlagOpen)) return Code::RoomClosed;
    if (room->members.size() >= room->maxPlayers) return Code::RoomFull;
    Enter(c.id, c.client, *room, c.request);
    return Code::Ok;
}

Code RoomService::OnJoinRandom(Context& c) {
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (c.client.room) return Code::WrongState;
    Room* best = nullptr;
    // The oldest room with a free place wins, by its birth number and not by the map's order, so
    // rooms already begun fill up first.
    for (auto& [key, room] : rooms_)
        if (room->region == c.client.region && (room->flags & kFlagOpen) && (room->flags & kFlagVisible) &&
            room->members.size() < room->maxPlayers && (!best || room->born < best->born))
            best = room.get();
    if (best) {
        Enter(c.id, c.client, *best, c.request);
        return Code::Ok;
    }
    if (shared_) {
        bool down = false;
        // A listing that fails yields no entries, so the answer becomes NoRoomToJoin. The first
        // entry that parses, is open, visible and not full, and has a usable port is taken; an
        // address without a colon counts as port 0 and is passed over.
        for (const auto& e : shared_->Listed(c.client.region, down)) {
            Reader r(reinterpret_cast<const std::uint8_t*>(e.data()), e.size());
            std::string address = r.Str(kMaxName * 4);
            std::string code = r.Str(kMaxName);
            std::uint8_t players = r.U8(), max = r.U8(), flags = r.U8();
            r.Tab(false);
            if (r.Finish() != Code::Ok || !(flags & kFlagOpen) || !(flags & kFlagVisible) || players >= max) continue;
            auto colon = address.rfind(':');
            int port = colon == std::string::npos ? 0 : std::atoi(address.c_str() + colon + 1);
            if (port <= 0 || port > 65535) continue;
            Writer w;
            w.U8(kProtocolVersion).U8(static_cast<std::uint8_t>(Tell::Redirect)).U32(c.request);
            w.Str(address.substr(0, colon)).U16(static_cast<std::uint16_t>(port)).Str(code);
            Send(c.id, w.Take());
            return Code::Ok;
        }
    }
    return Code::NoRoomToJoin;
}

Code RoomService::OnLeaveRoom(Context& c) {
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (!c.client.room) return Code::WrongState;
    Leave(c.client);
    Writer w;
    w.U8(kProtocolVersion).U8(static_cast<std::uint8_t>(Tell::Left)).U32(c.request);
    Send(c.id, w.Take());
    return Code::Ok;
}

// Does nothing for a client without a room. Both sides of the membership are undone before
// anything is sent, so the one who leaves gets no frames about its own leaving.
void RoomService::Leave(Client& client) {
    Room* room = client.room;
    if (!room) return;
    room->members.erase(client.actor);
    std::uint16_t actor = client.actor;
    client.room = nullptr;
    client.actor = 0;
    // CloseRoom destroys the room, so nothing may touch it after this.
    if (room->members.empty()) return CloseRoom(*room);
    // The new master is in place before anyone hears that the old one left.
    if (room->master == actor) {
        room->master = room->members.begin()->first;
        Writer w = Ordered(*room, Tell::MasterSwitched);
        w.U16(room->master);
        ToRoom(*room, w.Take());
    }
    Writer w = Ordered(*room, Tell::MemberLeft);
    w.U16(actor);
    ToRoom(*room, w.Take());
    PublishRoom(*room);
}

void RoomService::CloseRoom(Room& room) {
    Log(fmt::format("room {} in {} closed", room.code, room.region));
    dirtyRegions_.insert(room.region);
    if (shared_) {
        shared_->Publish(room.region, room.code, "");
        shared_->Release(room.region, room.code);
    }
    // Key builds a string of its own, so the erase does not read its key from the room it
    // destroys.
    rooms_.erase(Key(room.region, room.code));
}

Code RoomService::OnSetRoomProps(Context& c) {
    Table change = c.in.Tab(true);
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (!c.client.room) return Code::WrongState;
    if (!IsMaster(c.client)) return Code::NotMaster;
    Room& room = *c.client.room;
    // Both limits are measured on the merged table: the whole of it and the part shown in the
    // lobby. Members are then sent the full new table, not the change.
    Table merged = Merged(room.props, change);
    if (Encoded(merged) > kMaxTableBytes || Encoded(Listed(merged, room.lobbyKeys)) > kMaxListedBytes) return Code::TooLarge;
    room.props = std::move(merged);
    Writer w = Ordered(room, Tell::RoomPropsChanged);
    w.Tab(room.props);
    ToRoom(room, w.Take());
    PublishRoom(room);
    return Code::Ok;
}

Code RoomService::OnSetRoomFlags(Context& c) {
    std::uint8_t flags = c.in.U8();
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (!c.client.room) return Code::WrongState;
    if (!IsMaster(c.client)) return Code::NotMaster;
    if (flags & ~(kFlagVisible | kFlagOpen)) return Code::BadField;
    Room& room = *c.client.room;
    room.flags = flags;
    Writer w = Ordered(room, Tell::RoomFlagsChanged);
    w.U8(flags);
    ToRoom(room, w.Take());
    PublishRoom(room);
    return Code::Ok;
}

Code RoomService::OnSetMaster(Context& c) {
    std::uint16_t actor = c.in.U16();
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    if (!c.client.room) return Code::WrongState;
    if (!IsMaster(c.client)) return Code::NotMaster;
    Room& room = *c.client.room;
    if (!room.members.contains(actor)) return Code::NotMember;
    // The lobby entry does not name the master, so unlike changes of properties or flags this one
    // is not published.
    room.master = actor;
    Writer w = Ordered(room, Tell::MasterSwitched);
    w.U16(actor);
    ToRoom(room, w.Take());
    return Code::Ok;
}

Code RoomService::OnTime(Context& c) {
    // The client's time goes back untouched, so it can measure the round trip on its own clock and
    // set the server's time against it.
    double clientTime = c.in.F64();
    if (Code f = c.in.Finish(); f != Code::Ok) return f;
    Writer w;
    w.U8(kProtocolVersion).U8(static_cast<std::uint8_t>(Tell::TimeReply)).U32(c.request);
    w.F64(clientTime).F64(c.now).U32(out_.RoundTripMs(c.id));
    Send(c.id, w.Take());
    return Code::Ok;
}

Writer RoomService::Ordered(Room& room, Tell type) {
    Writer w;
    // The number is raised first, so the frame after seq 7 carries 8. Each call uses up a number,
    // and a frame made here but not sent would leave a gap in the room's order.
    w.U8(kProtocolVersion).U8(static_cast<std::uint8_t>(type)).U32(++room.seq);
    return w;
}

void RoomService::ToRoom(Room& room, const std::vector<std::uint8_t>& frame, ClientId except, bool reliable) {
    std::vector<ClientId> to;
    for (auto& [actor, member] : room.members)
        if (member != except) to.push_back(member);
    out_.SendEach(to, frame, reliable);
}

}  // namespace rooms
