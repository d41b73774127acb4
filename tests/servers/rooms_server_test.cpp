// The room server as the game meets it: the real program on a free loopback port,
// spoken to over ENet by a client of the tests' own, ended by its process id.
#include "platform/server_process.h"
#include "rooms_test_client.h"
#include "../platform/loopback_server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <random>

namespace {

using namespace rooms_test;

const std::string kProgram = BLADEFIN_ROOMS_PROGRAM;

// Our own result codes, as the protocol document lists them.
enum Code : int {
    kBadFrame = 4001, kUnknownMessage, kWrongState, kNotMaster, kNotOwner, kBadField, kTooLarge, kWrongVersion,
    kUnknownRegion, kRoomExists, kRoomMissing, kRoomFull, kRoomClosed, kNoRoomToJoin, kNotMember, kUnknownObject,
    kTooManyObjects, kSharedListDown, kTooFast,
};
enum Receivers : std::uint8_t { kOthers = 0, kAll = 1, kMaster = 2 };

struct Member {
    std::uint16_t actor;
    std::string userId, nick;
    Props props;
};
struct Object {
    std::uint32_t view;
    std::string name;
    std::uint16_t owner, creator;
};
struct Joined {
    std::uint32_t seq = 0;
    std::string code, region;
    std::uint8_t maxPlayers = 0, flags = 0;
    Props props;
    std::uint16_t you = 0, master = 0;
    std::vector<Member> members;
    std::vector<Object> objects;
    std::string scene;
    bool ok = false;
};

Joined Parse(const Frame& f) {
    Joined j;
    if (f.type != kJoined) return j;
    In in = f.Body();
    j.seq = in.U32();
    j.code = in.Str();
    j.region = in.Str();
    j.maxPlayers = in.U8();
    j.flags = in.U8();
    j.props = in.Table();
    for (int n = in.U8(); n > 0; --n) in.Str();
    j.you = in.U16();
    j.master = in.U16();
    for (int n = in.U8(); n > 0; --n) {
        Member m;
        m.actor = in.U16();
        m.userId = in.Str();
        m.nick = in.Str();
        m.props = in.Table();
        j.members.push_back(m);
    }
    for (int n = in.U8(); n > 0; --n) {
        Object o;
        o.view = in.U32();
        o.name = in.Str();
        o.owner = in.U16();
        o.creator = in.U16();
        j.objects.push_back(o);
    }
    j.scene = in.Str();
    j.ok = !in.bad && in.End();
    return j;
}

struct Event {
    std::uint32_t seq;
    std::uint16_t sender;
    bool fromMaster;
    std::uint8_t code;
    std::vector<Val> values;
};
Event ParseEvent(const Frame& f) {
    In in = f.Body();
    Event e{f.head, in.U16(), in.U8() == 1, in.U8(), {}};
    e.values = in.Values();
    return e;
}

// The real program, started as the game starts its servers.
struct Server {
    Server(std::vector<std::string> args = {}) {
        std::string error;
        EXPECT_TRUE(process.Start(kProgram, args, 20, error)) << error;
    }
    platform::ServerProcess process;
    int Port() const { return process.Port(); }
};

std::unique_ptr<Client> Greeted(const Server& s, const std::string& nick, const std::string& region = "") {
    auto c = std::make_unique<Client>(s.Port());
    EXPECT_TRUE(c->Connected());
    EXPECT_FALSE(c->Hello(nick, region).empty());
    return c;
}

struct Room {
    std::vector<std::unique_ptr<Client>> clients;
    Client& operator[](std::size_t i) { return *clients[i]; }
};

// `count` players in room `code`: the first creates it, the rest join by code.
Room MakeRoom(const Server& s, int count, const std::string& code = "123456") {
    Room room;
    for (int i = 0; i < count; ++i) {
        room.clients.push_back(Greeted(s, "fin" + std::to_string(i)));
        Frame f = i == 0 ? room.clients.back()->Create(code) : room.clients.back()->Join(code);
        EXPECT_EQ(f.type, kJoined) << "player " << i << " refused with " << room.clients.back()->refused;
    }
    for (auto& c : room.clients) c->Drain(0.1);
    return room;
}

TEST(RoomsServer, JoinsByCodeAndAtRandomKeepsEightAtMostAndRegionsApart) {
    Server s;
    ASSERT_GT(s.Port(), 0);
    auto host = Greeted(s, "host");
    EXPECT_EQ(host->region, "eu");  // the best region resolves to a real one

    Joined made = Parse(host->Create("123456"));
    ASSERT_TRUE(made.ok);
    EXPECT_EQ(made.you, 1);
    EXPECT_EQ(made.master, 1);
    EXPECT_EQ(made.maxPlayers, 8);
    ASSERT_EQ(made.members.size(), 1u);
    EXPECT_EQ(made.members[0].userId, host->userId);

    std::vector<std::unique_ptr<Client>> guests;
    guests.push_back(Greeted(s, "by code"));
    Joined byCode = Parse(guests.back()->Join("123456"));
    ASSERT_TRUE(byCode.ok);
    EXPECT_EQ(byCode.members.size(), 2u);
    EXPECT_EQ(byCode.master, 1);
    Frame entered = host->Take(kMemberEntered);
    ASSERT_EQ(entered.type, kMemberEntered);
    In in = entered.Body();
    EXPECT_EQ(in.U16(), byCode.you);
    EXPECT_EQ(in.Str(), guests.back()->userId);
    EXPECT_NE(guests.back()->userId, host->userId);

    for (int i = 0; i < 6; ++i) {
        guests.push_back(Greeted(s, "random " + std::to_string(i)));
        Joined j = Parse(guests.back()->JoinRandom());
        ASSERT_TRUE(j.ok) << i;
        EXPECT_EQ(j.code, "123456");
        EXPECT_EQ(j.members.size(), static_cast<std::size_t>(3 + i));
    }
    // Eight in: the ninth is refused every way, with our own codes.
    auto ninth = Greeted(s, "ninth");
    EXPECT_EQ(ninth->Join("123456").type, 0);
    EXPECT_EQ(ninth->refused, kRoomFull);
    EXPECT_EQ(ninth->JoinRandom().type, 0);
    EXPECT_EQ(ninth->refused, kNoRoomToJoin);

    struct Case {
        const char* what;
        std::function<Frame(Client&)> ask;
        int code;
    };
    std::vector<Case> refusals{
        {"an existing code", [](Client& c) { return c.Create("123456"); }, kRoomExists},
        {"a missing code", [](Client& c) { return c.Join("999999"); }, kRoomMissing},
        {"any text as a code", [](Client& c) { return c.Join("not a code"); }, kRoomMissing},
        {"a code of letters", [](Client& c) { return c.Create("12a456"); }, kBadField},
        {"a short code", [](Client& c) { return c.Create("12345"); }, kBadField},
        {"nine players", [](Client& c) { return c.Create("222222", 9); }, kBadField},
    };
    for (auto& r : refusals) {
        EXPECT_EQ(r.ask(*ninth).type, 0) << r.what;
        EXPECT_EQ(ninth->refused, r.code) << r.what;
    }

    // A closed room takes nobody, by code or at random; a hidden one only by code.
    auto other = Greeted(s, "other");
    ASSERT_EQ(other->Create("333333").type, kJoined);
    Out closed;
    closed.U8(1);  // visible, not open
    EXPECT_EQ(guests[0]->RefusalOf(guests[0]->Send(kSetRoomFlags, closed)), kNotMaster);
    other->Send(kSetRoomFlags, closed);
    ASSERT_EQ(other->Take(kRoomFlagsChanged).type, kRoomFlagsChanged);
    EXPECT_EQ(ninth->Join("333333").type, 0);
    EXPECT_EQ(ninth->refused, kRoomClosed);
    Out hidden;
    hidden.U8(2);  // open, not visible
    other->Send(kSetRoomFlags, hidden);
    EXPECT_EQ(ninth->JoinRandom().type, 0);
    EXPECT_EQ(ninth->refused, kNoRoomToJoin);
    EXPECT_EQ(ninth->Join("333333").type, kJoined);

    // Regions are namespaces of their own: the same code is free in another.
    auto american = Greeted(s, "us player", "us");
    EXPECT_EQ(american->region, "us");
    EXPECT_EQ(american->Join("123456").type, 0);
    EXPECT_EQ(american->refused, kRoomMissing);
    EXPECT_EQ(american->Create("123456").type, kJoined);
    auto nowhere = std::make_unique<Client>(s.Port());
    EXPECT_EQ(nowhere->Hello("x", "mars"), "");
    EXPECT_EQ(s.process.Stop(), 0);
}

TEST(RoomsServer, PropertiesAreEchoedToTheWriterAndCarriedIntoTheNextRoom) {
    Server s;
    auto a = Greeted(s, "Alpha");
    auto b = Greeted(s, "Beta");

    // Outside any room the writer still hears its own change.
    Out set;
    set.Table({{"FishID", std::string("shark")}, {"ReadyStatus", true}, {"PlayerPing", std::int32_t{42}}});
    a->Send(kSetPlayerProps, set);
    Frame echo = a->Take(kPlayerChanged);
    ASSERT_EQ(echo.type, kPlayerChanged);
    In in = echo.Body();
    EXPECT_EQ(in.U16(), 0);
    EXPECT_EQ(in.Str(), "Alpha");
    Props props = in.Table();
    EXPECT_EQ(props["FishID"], Val(std::string("shark")));
    EXPECT_EQ(props["PlayerPing"], Val(std::int32_t{42}));
    Out nick;
    nick.Str("Alpha 2");
    a->Send(kSetNickname, nick);
    EXPECT_EQ(a->Take(kPlayerChanged).Body().U16(), 0);

    ASSERT_EQ(a->Create("111111", 8, 3, {{"RoomStatus", std::int32_t{0}}, {"mode", std::string("pvp")}}, {"mode"}).type, kJoined);
    Joined seen = Parse(b->Join("111111"));
    ASSERT_TRUE(seen.ok);
    EXPECT_EQ(seen.props["RoomStatus"], Val(std::int32_t{0}));
    EXPECT_EQ(seen.members[0].nick, "Alpha 2");
    EXPECT_EQ(seen.members[0].props["FishID"], Val(std::string("shark")));

    // In a room the change reaches everyone, the writer too; Gone removes a key.
    Out change;
    change.Table({{"ReadyStatus", false}, {"PlayerPing", Gone{}}});
    a->Send(kSetPlayerProps, change);
    for (Client* c : {a.get(), b.get()}) {
        Frame f = c->Take(kPlayerChanged);
        ASSERT_EQ(f.type, kPlayerChanged);
        In body = f.Body();
        EXPECT_EQ(body.U16(), 1);
        body.Str();
        Props now = body.Table();
        EXPECT_EQ(now["ReadyStatus"], Val(false));
        EXPECT_FALSE(now.contains("PlayerPing"));
    }

    // Room properties are the master's alone.
    Out roomProps;
    roomProps.Table({{"RoomStatus", std::int32_t{1}}});
    EXPECT_EQ(b->RefusalOf(b->Send(kSetRoomProps, roomProps)), kNotMaster);
    a->Send(kSetRoomProps, roomProps);
    Frame roomChange = b->Take(kRoomPropsChanged);
    ASSERT_EQ(roomChange.type, kRoomPropsChanged);
    In rp = roomChange.Body();
    EXPECT_EQ(rp.Table()["RoomStatus"], Val(std::int32_t{1}));

    // The lobby lists visible rooms with their listed properties only.
    auto watcher = Greeted(s, "watcher");
    watcher->Send(kJoinLobby);
    ASSERT_EQ(watcher->Take(kLobbyJoined).type, kLobbyJoined);
    Frame list = watcher->Take(kRoomList);
    ASSERT_EQ(list.type, kRoomList);
    In rl = list.Body();
    ASSERT_EQ(rl.U16(), 1);
    EXPECT_EQ(rl.Str(), "111111");
    EXPECT_EQ(rl.U8(), 2);
    EXPECT_EQ(rl.U8(), 8);
    EXPECT_EQ(rl.U8(), 3);
    Props listed = rl.Table();
    EXPECT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed["mode"], Val(std::string("pvp")));

    // Leaving and joining elsewhere carries the table and the name along.
    a->Send(kLeaveRoom);
    ASSERT_EQ(a->Take(kLeft).type, kLeft);
    ASSERT_EQ(a->Create("222222").type, kJoined);
    b->Send(kLeaveRoom);
    ASSERT_EQ(b->Take(kLeft).type, kLeft);
    Joined next = Parse(b->Join("222222"));
    ASSERT_TRUE(next.ok);
    EXPECT_EQ(next.members[0].nick, "Alpha 2");
    EXPECT_EQ(next.members[0].props["FishID"], Val(std::string("shark")));
    EXPECT_EQ(next.members[0].props["ReadyStatus"], Val(false));

    // One clock for the room, in seconds, rising.
    Out t;
    t.F64(12.5);
    Frame one = a->Answer(a->Send(kTime, t));
    Frame two = b->Answer(b->Send(kTime, t));
    ASSERT_EQ(one.type, kTimeReply);
    ASSERT_EQ(two.type, kTimeReply);
    In ta = one.Body(), tb = two.Body();
    EXPECT_EQ(ta.F64(), 12.5);
    tb.F64();
    double at = ta.F64(), bt = tb.F64();
    EXPECT_GE(bt, at);
    EXPECT_LT(bt - at, 1.0);
    EXPECT_EQ(s.process.Stop(), 0);
}

TEST(RoomsServer, EventsReachEachReceiverGroupInOneOrderForEveryone) {
    Server s;
    Room room = MakeRoom(s, 3);
    // Everyone sends a burst at once, to every group, with properties changes between.
    for (int i = 0; i < 30; ++i)
        for (std::size_t k = 0; k < 3; ++k) {
            room[k].Raise(static_cast<std::uint8_t>(40 + k), static_cast<std::uint8_t>(i % 3),
                          {std::int32_t{i}, std::string("from ") + std::to_string(k), 1.5f, 2.25, V2{1, 2}, V3{1, 2, 3}});
            if (i % 10 == 0) {
                Out p;
                p.Table({{"n", std::int32_t{i}}});
                room[k].Send(kSetPlayerProps, p);
            }
        }
    std::vector<std::vector<Frame>> got(3);
    for (int pass = 0; pass < 10; ++pass)
        for (std::size_t k = 0; k < 3; ++k)
            for (auto& f : room[k].Drain(0.05)) got[k].push_back(std::move(f));

    std::map<std::uint32_t, std::string> bySeq;  // what each place of the order holds
    for (std::size_t k = 0; k < 3; ++k) {
        std::uint16_t me = room[k].actor;
        std::uint32_t last = 0;
        std::map<std::uint16_t, int> next, counts;
        for (const Frame& f : got[k]) {
            if (f.type != kEvent && f.type != kPlayerChanged) continue;
            EXPECT_GT(f.head, last) << "member " << k << " saw the order go back";
            last = f.head;
            std::string what(f.bytes.begin() + 6, f.bytes.end());
            auto [it, fresh] = bySeq.emplace(f.head, what);
            EXPECT_EQ(it->second, what) << "two members saw different things at place " << f.head;
            if (f.type != kEvent) continue;
            Event e = ParseEvent(f);
            int sender = e.sender - 1;
            ASSERT_GE(sender, 0);
            ASSERT_LT(sender, 3);
            EXPECT_EQ(e.code, 40 + sender);
            EXPECT_EQ(e.fromMaster, e.sender == 1);
            EXPECT_EQ(e.values[1], Val("from " + std::to_string(sender)));
            int i = std::get<std::int32_t>(e.values[0]);
            // Each sender's events come in the order it sent them.
            EXPECT_GT(i, next[e.sender] - 1);
            next[e.sender] = i + 1;
            int group = i % 3;
            if (group == kOthers) EXPECT_NE(e.sender, me);
            if (group == kMaster) EXPECT_EQ(me, 1);
            ++counts[e.sender];
        }
        // Per sender: 10 to others, 10 to all, 10 to the master.
        for (std::uint16_t sender = 1; sender <= 3; ++sender) {
            int expected = 10 + (sender != me ? 10 : 0) + (me == 1 ? 10 : 0);
            EXPECT_EQ(counts[sender], expected) << "member " << k << " from " << sender;
        }
    }
    EXPECT_EQ(s.process.Stop(), 0);
}

// The master switches and departures a member hears, in order, with the actor each names.
using Seen = std::vector<std::pair<std::uint8_t, std::uint16_t>>;
// Waits up to `seconds` for a departure, then a little more for anything after it.
Seen SwitchAndLeave(Client& c, double seconds) {
    Seen seen;
    bool left = false;
    for (double waited = 0; waited < seconds && !left; waited += 0.1)
        for (auto& f : c.Drain(0.1))
            if (f.type == kMasterSwitched || f.type == kMemberLeft) {
                In in = f.Body();
                seen.emplace_back(f.type, in.U16());
                left = left || f.type == kMemberLeft;
            }
    for (auto& f : c.Drain(0.1))
        if (f.type == kMasterSwitched || f.type == kMemberLeft) seen.emplace_back(f.type, f.Body().U16());
    return seen;
}

TEST(RoomsServer, TheNewMasterIsInPlaceBeforeMemberLeftIsSent) {
    Server s;
    Room room = MakeRoom(s, 4);
    // Only the master hands the role over, and only to a member.
    Out to3;
    to3.U16(3);
    EXPECT_EQ(room[1].RefusalOf(room[1].Send(kSetMaster, to3)), kNotMaster);
    Out toNobody;
    toNobody.U16(9);
    EXPECT_EQ(room[0].RefusalOf(room[0].Send(kSetMaster, toNobody)), kNotMember);

    // The master leaves: everyone hears the switch, then the departure.
    room[0].Send(kLeaveRoom);
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_EQ(SwitchAndLeave(room[k], 0.3), (Seen{{kMasterSwitched, 2}, {kMemberLeft, 1}})) << k;
    }
    // The lowest actor left is master now: its events say so, and it may hand over.
    room[1].Raise(12, kAll, {});
    Frame e = room[2].Take(kEvent);
    ASSERT_EQ(e.type, kEvent);
    EXPECT_TRUE(ParseEvent(e).fromMaster);
    room[1].Send(kSetMaster, to3);
    for (std::size_t k = 1; k < 4; ++k) {
        Frame f = room[k].Take(kMasterSwitched);
        ASSERT_EQ(f.type, kMasterSwitched);
        In in = f.Body();
        EXPECT_EQ(in.U16(), 3);
    }
    // A master that vanishes without a word, as a crashed game does: once the
    // connection times out its peers hear the switch first as well.
    room[2].Vanish();
    for (std::size_t k : {1u, 3u}) {
        EXPECT_EQ(SwitchAndLeave(room[k], 15), (Seen{{kMasterSwitched, 2}, {kMemberLeft, 3}})) << k;
    }
    EXPECT_EQ(s.process.Stop(), 0);
}

TEST(RoomsServer, ObjectsObeyTheirOwnerAndTheMasterAndOutliveTheirCreator) {
    Server s;
    Room room = MakeRoom(s, 3);
    Client& master = room[0];
    Client& b = room[1];
    Client& c = room[2];
    Out tmpl;
    tmpl.Str("PlayerOnline");
    EXPECT_EQ(b.RefusalOf(b.Send(kCreateObject, tmpl)), kNotMaster);
    master.Send(kCreateObject, tmpl);
    std::uint32_t view = 0;
    for (Client* k : {&master, &b, &c}) {
        Frame f = k->Take(kObjectCreated);
        ASSERT_EQ(f.type, kObjectCreated);
        In in = f.Body();
        view = in.U32();
        EXPECT_EQ(in.Str(), "PlayerOnline");
        EXPECT_EQ(in.U16(), 1);
    }
    auto transfer = [](std::uint32_t v, std::uint16_t to) {
        Out o;
        o.U32(v).U16(to);
        return o;
    };
    auto transform = [](std::uint32_t v, float x) {
        Out o;
        o.U32(v).F32(x).F32(2).F32(0.5f).F32(0).F32(0);
        return o;
    };
    Out ask;
    ask.U32(view);
    struct Case {
        const char* what;
        Client* who;
        std::uint8_t type;
        Out body;
        int code;
    };
    std::vector<Case> refused{
        {"a member moves the master's object", &b, kTransferObject, transfer(view, 2), kNotOwner},
        {"the master moves to a stranger", &master, kTransferObject, transfer(view, 7), kNotMember},
        {"a transform of an object it does not own", &b, kTransform, transform(view, 1), kNotOwner},
        {"a member asks for ownership", &c, kRequestOwnership, ask, kNotMaster},
        {"a member destroys another's object", &c, kDestroyObject, ask, kNotOwner},
        {"no such object", &master, kDestroyObject, Out().U32(999), kUnknownObject},
        {"a transform at infinity", &master, kTransform, transform(view, std::numeric_limits<float>::infinity()), kBadField},
        {"a template with a path", &master, kCreateObject, Out().Str("../PlayerOnline"), kBadField},
    };
    for (auto& r : refused) EXPECT_EQ(r.who->RefusalOf(r.who->Send(r.type, r.body, r.type != kTransform)), r.code) << r.what;

    // The master hands the object to b; everyone hears it, and again when nothing changes.
    for (int round = 0; round < 2; ++round) {
        master.Send(kTransferObject, transfer(view, 2));
        for (Client* k : {&master, &b, &c}) {
            Frame f = k->Take(kObjectOwner);
            ASSERT_EQ(f.type, kObjectOwner) << round;
            In in = f.Body();
            EXPECT_EQ(in.U32(), view);
            EXPECT_EQ(in.U16(), round == 0 ? 1 : 2);
            EXPECT_EQ(in.U16(), 2);
        }
    }
    // Now b moves it, to the others only, on the unordered channel.
    b.Send(kTransform, transform(view, 7), false);
    for (Client* k : {&master, &c}) {
        Frame f = k->Take(kTransformed);
        ASSERT_EQ(f.type, kTransformed);
        In in = f.Body();
        EXPECT_EQ(in.U32(), view);
        EXPECT_EQ(in.U16(), 2);
        in.F64();
        EXPECT_EQ(in.F32(), 7.0f);
    }
    EXPECT_EQ(b.Take(kTransformed, 0.2).type, 0);
    EXPECT_EQ(master.RefusalOf(master.Send(kTransform, transform(view, 1), false)), kNotOwner);
    // The master asks: the owner is told who asks.
    master.Send(kRequestOwnership, ask);
    Frame asked = b.Take(kOwnershipRequested);
    ASSERT_EQ(asked.type, kOwnershipRequested);
    In ai = asked.Body();
    EXPECT_EQ(ai.U32(), view);
    EXPECT_EQ(ai.U16(), 1);

    // A bot object stays when its creator, the master, leaves; a newcomer sees both.
    Out bot;
    bot.Str("BotOnline");
    master.Send(kCreateObject, bot);
    ASSERT_EQ(b.Take(kObjectCreated).type, kObjectCreated);
    master.Send(kLeaveRoom);
    ASSERT_EQ(b.Take(kMemberLeft).type, kMemberLeft);
    // Scene load is the (new) master's, for everyone, and a newcomer is told of it.
    Out scene;
    scene.Str("GamePlay");
    EXPECT_EQ(c.RefusalOf(c.Send(kLoadScene, scene)), kNotMaster);
    b.Send(kLoadScene, scene);
    for (Client* k : {&b, &c}) {
        Frame f = k->Take(kSceneLoad);
        ASSERT_EQ(f.type, kSceneLoad);
        In in = f.Body();
        EXPECT_EQ(in.Str(), "GamePlay");
    }
    auto late = Greeted(s, "late");
    Joined j = Parse(late->Join("123456"));
    ASSERT_TRUE(j.ok);
    EXPECT_EQ(j.scene, "GamePlay");
    ASSERT_EQ(j.objects.size(), 2u);
    EXPECT_EQ(j.objects[1].name, "BotOnline");
    EXPECT_EQ(j.objects[1].creator, 1);
    // The new master may destroy what the old one made.
    b.Send(kDestroyObject, Out().U32(j.objects[1].view));
    EXPECT_EQ(late->Take(kObjectDestroyed).type, kObjectDestroyed);
    EXPECT_EQ(s.process.Stop(), 0);
}

Bytes Frame6(std::uint8_t type, const Out& body = Out(), std::uint8_t version = 1) {
    Out o;
    o.U8(version).U8(type).U32(77);
    o.bytes.insert(o.bytes.end(), body.bytes.begin(), body.bytes.end());
    return o.bytes;
}

TEST(RoomsServer, RefusesMalformedAndOversizedFramesAndGoesOn) {
    // No rate bound here: every random frame below must reach the reader.
    Server s({"--hello-seconds", "1", "--rate", "0"});
    Room room = MakeRoom(s, 2);
    Client& bad = room[1];
    const float nanf = std::numeric_limits<float>::quiet_NaN();
    auto event = [](std::vector<Val> v) {
        Out o;
        o.U8(50).U8(kAll).Values(v);
        return o;
    };
    Out tooMany;
    tooMany.U8(50).U8(kAll).U8(17);
    for (int i = 0; i < 17; ++i) tooMany.Value(std::int32_t{i});
    Out badBool;
    badBool.U8(50).U8(kAll).U8(1).U8(1).U8(2);
    Out badTag;
    badTag.U8(50).U8(kAll).U8(1).U8(9);
    Out shortString;
    shortString.U8(50).U8(kAll).U8(1).U8(5).U16(100).U8('a');
    Out dupKeys;
    dupKeys.U8(2).Str("k").Value(true).Str("k").Value(false);
    Out controlKey;
    controlKey.Table({{"a\nb", true}});
    Out longValue;
    longValue.Table({{"k", std::string(300, 'x')}});
    Out badGroup;
    badGroup.U8(50).U8(3).U8(0);
    Bytes big = Frame6(kRaiseEvent, event({std::string(2000, 'a'), std::string(2000, 'b'), std::string(200, 'c')}));
    struct Case {
        const char* what;
        Bytes frame;
        int code;
    };
    std::vector<Case> cases{
        {"an empty frame", {}, kBadFrame},
        {"one byte", {1}, kBadFrame},
        {"a wrong version", Frame6(kJoinLobby, Out(), 9), kWrongVersion},
        {"an unknown message", Frame6(200), kUnknownMessage},
        {"a server's message sent back", Frame6(kEvent, Out().U32(1).U16(1).U8(1).U8(11).U8(0)), kUnknownMessage},
        {"a truncated string", Frame6(kRaiseEvent, shortString), kBadFrame},
        {"bytes left over", Frame6(kLeaveLobby, Out().U8(0)), kBadFrame},
        {"a NaN float", Frame6(kRaiseEvent, event({nanf})), kBadField},
        {"an infinite double", Frame6(kTime, Out().F64(std::numeric_limits<double>::infinity())), kBadField},
        {"a NaN in a vector", Frame6(kRaiseEvent, event({V3{1, nanf, 0}})), kBadField},
        {"seventeen values", Frame6(kRaiseEvent, tooMany), kTooLarge},
        {"a bool of 2", Frame6(kRaiseEvent, badBool), kBadField},
        {"an unknown value tag", Frame6(kRaiseEvent, badTag), kBadField},
        {"an erase inside an event", Frame6(kRaiseEvent, event({Gone{}})), kBadField},
        {"a receiver group of 3", Frame6(kRaiseEvent, badGroup), kBadField},
        {"a string of bad UTF-8", Frame6(kRaiseEvent, event({std::string("\xc3\x28")})), kBadField},
        {"an overlong UTF-8 form", Frame6(kSetNickname, Out().Str("\xc0\xaf")), kBadField},
        {"a nickname with a line break", Frame6(kSetNickname, Out().Str("a\nb")), kBadField},
        {"a nickname too long", Frame6(kSetNickname, Out().Str(std::string(65, 'n'))), kTooLarge},
        {"a key twice", Frame6(kSetPlayerProps, dupKeys), kBadField},
        {"a key with a control character", Frame6(kSetPlayerProps, controlKey), kBadField},
        {"a property string too long", Frame6(kSetPlayerProps, longValue), kTooLarge},
        {"a frame over 4096 bytes", big, kTooLarge},
        {"hello twice", Frame6(kHello, Out().Str("").Str("x").U8(0)), kWrongState},
        {"an ordered message unreliably", {}, kBadFrame},
    };
    for (auto& c : cases) {
        if (std::string(c.what) == "an ordered message unreliably") {
            Out e = event({std::int32_t{1}});
            EXPECT_EQ(bad.RefusalOf(bad.Send(kRaiseEvent, e, false)), c.code) << c.what;
            continue;
        }
        bad.SendRaw(c.frame);
        Frame f = bad.Take(kRefused);
        ASSERT_EQ(f.type, kRefused) << c.what;
        In in = f.Body();
        EXPECT_EQ(in.U16(), c.code) << c.what;
    }
    // None of it reached the room.
    EXPECT_EQ(room[0].Take(kEvent, 0.2).type, 0);
    EXPECT_EQ(room[0].Take(kPlayerChanged, 0.01).type, 0);

    // Far past any limit: ENet's own bound drops it, and the server goes on.
    {
        Client huge(s.Port());
        ASSERT_TRUE(huge.Connected());
        huge.SendRaw(Bytes(100000, 0xab));
        huge.Drain(0.3);
    }
    // A client that says nothing is let go; the others go on as before.
    Client mute(s.Port());
    ASSERT_TRUE(mute.Connected());
    EXPECT_TRUE(mute.Disconnected(4));
    room[1].Raise(50, kOthers, {std::string("still here")});
    Frame still = room[0].Take(kEvent);
    ASSERT_EQ(still.type, kEvent);
    EXPECT_EQ(ParseEvent(still).values[0], Val(std::string("still here")));
    auto fresh = Greeted(s, "fresh");
    EXPECT_EQ(fresh->Join("123456").type, kJoined);

    // Thousands of frames of every type with random bodies, from a greeted client
    // inside a room and from one outside: the server answers and stays up.
    {
        std::mt19937 random(16);
        Client outsider(s.Port());
        ASSERT_FALSE(outsider.Hello("outsider").empty());
        for (int i = 0; i < 4000; ++i) {
            Client& from = i % 2 ? outsider : *fresh;
            Bytes frame{1, static_cast<std::uint8_t>(1 + random() % 22), 0, 0, 0, 0};
            for (std::size_t n = random() % 48; n > 0; --n) frame.push_back(static_cast<std::uint8_t>(random()));
            from.SendRaw(frame, i % 7 != 0);
            if (i % 200 == 0) from.Drain(0.01);
        }
        outsider.Drain(0.3);
    }
    auto after = Greeted(s, "after");
    ASSERT_EQ(after->Create("777777").type, kJoined);
    auto partner = Greeted(s, "partner");
    ASSERT_EQ(partner->Join("777777").type, kJoined);
    after->Raise(9, kOthers, {std::string("after the storm")});
    EXPECT_EQ(partner->Take(kEvent).type, kEvent);
    EXPECT_EQ(s.process.Stop(), 0);
}

TEST(RoomsServer, OneClientCannotFloodItsRoom) {
    Server s({"--rate", "200"});
    Room room = MakeRoom(s, 2);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i) room[1].Raise(60, kOthers, {std::int32_t{i}});
    const double sending = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int refused = 0, carried = 0;
    for (auto& f : room[1].Drain(0.5)) refused += f.type == kRefused && f.Body().U16() == kTooFast;
    for (auto& f : room[0].Drain(0.1)) carried += f.type == kEvent;
    // Half a second's worth at once, then 200 a second (the drain's time included).
    EXPECT_LE(carried, 100 + static_cast<int>(200 * (sending + 0.7)));
    EXPECT_GT(carried, 90);
    EXPECT_EQ(carried + refused, 1000);
    // Slower, it is heard again.
    usleep(300000);
    room[1].Raise(60, kOthers, {std::string("calm")});
    Frame f = room[0].Take(kEvent);
    ASSERT_EQ(f.type, kEvent);
    EXPECT_EQ(ParseEvent(f).values[0], Val(std::string("calm")));
    EXPECT_EQ(s.process.Stop(), 0);
}

TEST(RoomsServer, APeerCannotSpeakForAnother) {
    Server s;
    Room room = MakeRoom(s, 3);
    Client& a = room[0];  // master
    Client& b = room[1];
    Client& c = room[2];
    // b claims, inside the payload, to be a: the server's stamp still says b, not master.
    b.Raise(44, kAll, {a.userId, V2{1, 0}});
    for (Client* k : {&a, &b, &c}) {
        Frame f = k->Take(kEvent);
        ASSERT_EQ(f.type, kEvent);
        Event e = ParseEvent(f);
        EXPECT_EQ(e.sender, b.actor);
        EXPECT_FALSE(e.fromMaster);
    }
    // A client frame has no sender field to forge: b's changes land on b alone.
    Out props;
    props.Table({{"ReadyStatus", false}});
    b.Send(kSetPlayerProps, props);
    Frame changed = a.Take(kPlayerChanged);
    ASSERT_EQ(changed.type, kPlayerChanged);
    In in = changed.Body();
    EXPECT_EQ(in.U16(), b.actor);
    // Nor may b make itself master, or act as one.
    Out me;
    me.U16(b.actor);
    EXPECT_EQ(b.RefusalOf(b.Send(kSetMaster, me)), kNotMaster);
    EXPECT_EQ(b.RefusalOf(b.Send(kSetRoomFlags, Out().U8(0))), kNotMaster);
    EXPECT_EQ(b.RefusalOf(b.Send(kLoadScene, Out().Str("GamePlay"))), kNotMaster);
    // Before hello nothing but hello is heard.
    Client stranger(s.Port());
    EXPECT_EQ(stranger.RefusalOf(stranger.Send(kJoinRandom)), kWrongState);
    EXPECT_EQ(s.process.Stop(), 0);
}

// Debian's redis-server in a scratch folder, ended by its process id.
class RedisProcess {
public:
    RedisProcess() : dir_(std::filesystem::temp_directory_path() / ("bladefin-rooms-redis-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        port_ = testing_platform::LoopbackServer::ClosedPort();  // free now, for Redis
        pid_ = fork();
        if (pid_ == 0) {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            std::string port = std::to_string(port_);
            execlp("redis-server", "redis-server", "--port", port.c_str(), "--bind", "127.0.0.1", "--dir", dir_.c_str(),
                   "--save", "", "--appendonly", "no", static_cast<char*>(nullptr));
            _exit(127);
        }
        // Ready once it takes a connection.
        for (int i = 0; i < 100; ++i) {
            int fd = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            addr.sin_port = htons(static_cast<std::uint16_t>(port_));
            bool up = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
            close(fd);
            if (up) return;
            usleep(50000);
        }
        port_ = -1;
    }
    ~RedisProcess() {
        Stop();
        std::filesystem::remove_all(dir_);
    }
    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }
    int Port() const { return port_; }

private:
    std::filesystem::path dir_;
    pid_t pid_ = -1;
    int port_ = -1;
};

TEST(RoomsServer, TwoProcessesShareOneRegionsRoomsThroughRedis) {
    RedisProcess redis;
    ASSERT_GT(redis.Port(), 0);
    const std::string at = "127.0.0.1:" + std::to_string(redis.Port());
    auto one = std::make_unique<Server>(std::vector<std::string>{"--redis", at});
    Server two({"--redis", at});
    ASSERT_GT(one->Port(), 0);
    ASSERT_GT(two.Port(), 0);

    auto host = Greeted(*one, "host");
    ASSERT_EQ(host->Create("654321", 8, 3, {{"mode", std::string("pvp")}}, {"mode"}).type, kJoined);
    // The code is taken across processes.
    auto rival = Greeted(two, "rival");
    EXPECT_EQ(rival->Create("654321").type, 0);
    EXPECT_EQ(rival->refused, kRoomExists);

    // Asked on the other process, a guest is told where the room lives, goes, and joins.
    auto guest = Greeted(two, "guest");
    Frame go = guest->Join("654321");
    ASSERT_EQ(go.type, kRedirect);
    In in = go.Body();
    std::string where = in.Str();
    int port = in.U16();
    EXPECT_EQ(where, "127.0.0.1");
    EXPECT_EQ(port, one->Port());
    EXPECT_EQ(in.Str(), "654321");
    Client moved(port);
    ASSERT_FALSE(moved.Hello("guest").empty());
    Joined j = Parse(moved.Join("654321"));
    ASSERT_TRUE(j.ok);
    EXPECT_EQ(j.members.size(), 2u);
    ASSERT_EQ(host->Take(kMemberEntered).type, kMemberEntered);

    // At random, and in the lobby, the other process's rooms count too.
    auto wanderer = Greeted(two, "wanderer");
    Frame random = wanderer->JoinRandom();
    ASSERT_EQ(random.type, kRedirect);
    In ri = random.Body();
    ri.Str();
    EXPECT_EQ(ri.U16(), one->Port());
    auto watcher = Greeted(two, "watcher");
    watcher->Send(kJoinLobby);
    Frame list = watcher->Take(kRoomList);
    ASSERT_EQ(list.type, kRoomList);
    In li = list.Body();
    ASSERT_EQ(li.U16(), 1);
    EXPECT_EQ(li.Str(), "654321");
    EXPECT_EQ(li.U8(), 2);

    // A process that ends gives its codes back.
    moved.Quit();
    host.reset();
    EXPECT_EQ(one->process.Stop(), 0);
    one.reset();
    EXPECT_EQ(rival->Create("654321").type, kJoined);

    // With Redis gone a code can no longer be known to be free: creation is refused
    // with our code, and the rooms already open go on.
    redis.Stop();
    auto late = Greeted(two, "late");
    EXPECT_EQ(late->Create("444444").type, 0);
    EXPECT_EQ(late->refused, kSharedListDown);
    ASSERT_EQ(late->Join("654321").type, kJoined);
    rival->Drain(0.1);
    late->Raise(7, kOthers, {true});
    EXPECT_EQ(rival->Take(kEvent).type, kEvent);
    EXPECT_EQ(two.process.Stop(), 0);
}

}  // namespace
