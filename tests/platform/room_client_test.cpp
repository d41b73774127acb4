// The game's room client against the real room server, started on a free loopback
// port and ended by its process id.
#include "platform/room_enet_client.h"
#include "platform/server_process.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>

namespace {

using namespace platform;

const std::string kRooms = BLADEFIN_ROOMS_PROGRAM;

// Writes down every callback, in order, as a short line.
struct Recorder : RoomListener {
    // Never cleared during a test, so a wait for a line that may already be there ends at once.
    std::vector<std::string> lines;
    std::vector<RoomEvent> events;
    // Codes are kept apart from the lines, in the order in which the failures arrived, so a test
    // can compare them as one list.
    std::vector<int> failures;
    void OnConnectedToMaster() override { lines.push_back("master"); }
    void OnDisconnected() override { lines.push_back("disconnected"); }
    void OnJoinedLobby() override { lines.push_back("lobby"); }
    void OnCreatedRoom() override { lines.push_back("created"); }
    void OnJoinedRoom() override { lines.push_back("joined"); }
    void OnCreateRoomFailed(int code, const std::string&) override { failures.push_back(code); lines.push_back("create failed"); }
    void OnJoinRoomFailed(int code, const std::string&) override { failures.push_back(code); lines.push_back("join failed"); }
    void OnJoinRandomFailed(int code, const std::string&) override { failures.push_back(code); lines.push_back("random failed"); }
    void OnLeftRoom() override { lines.push_back("left"); }
    void OnPlayerEnteredRoom(const RoomMember& m) override { lines.push_back("entered " + m.nickName); }
    void OnPlayerLeftRoom(const RoomMember& m) override { lines.push_back("member left " + m.nickName); }
    void OnPlayerPropertiesUpdate(const RoomMember& m, const RoomTable&) override { lines.push_back("props " + m.nickName); }
    void OnMasterClientSwitched(const RoomMember& m) override { lines.push_back("master is " + m.nickName); }
    void OnEvent(const RoomEvent& e) override { events.push_back(e); }
    void OnSceneLoad(const std::string& s) override { lines.push_back("scene " + s); }
    // Compares the whole line and says whether it ever arrived, not how often or when. Tests that
    // care about order search the list themselves.
    bool Saw(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

// One simulated game: a client and the recorder that listens to it. The client receives the
// recorder's address in the constructor, so a Player has to stay where it was built and is passed
// around by pointer.
struct Player {
    explicit Player(const std::string& address, const std::string& nick) : client(address) {
        client.AddCallbackTarget(&seen);
        client.SetNickName(nick);
    }
    RoomEnetClient client;
    Recorder seen;
};

// Starts a separate server process for each test, so rooms and members of one test cannot appear
// in another.
class RoomClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // Port 0 leaves the choice to the server, and the address is built from the port it
        // reports. A failed start ends the setup with the server's error text.
        ASSERT_TRUE(server.Start(kRooms, {"--port", "0"}, 10, error)) << error;
        address = "127.0.0.1:" + std::to_string(server.Port());
    }
    // The exit is part of the test: Stop() has to return 0 each time.
    void TearDown() override { EXPECT_EQ(server.Stop(), 0); }

    // Pumps every player, as each game's frame would, until `done` or 5 s.
    bool PumpUntil(std::vector<Player*> players, const std::function<bool()>& done) {
        // A steady clock keeps the 5 seconds right even if the system time is changed meanwhile.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            // All listed players are pumped before the condition is checked. A player left out of
            // the list handles no messages during the wait, so include everyone whose state the
            // condition reads.
            for (Player* p : players) p->client.Pump();
            if (done()) return true;
            // The server is another process; the short pause leaves it time to run without making
            // the wait noticeably longer.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // Pumps only if the request was accepted, since a refused one would just use up the 5 seconds.
    bool Connect(Player& p) {
        return p.client.ConnectUsingSettings() && PumpUntil({&p}, [&] { return p.client.IsConnectedAndReady(); });
    }

    ServerProcess server;
    std::string address;
};

// Takes three players through the life of one room: meeting, properties, events, scene loading and
// a change of master. Each stage builds on the state left by the one before, such as who is master
// and how many events were recorded, so stages cannot be reordered freely.
TEST_F(RoomClientTest, PlayersMeetByCodeAndAtRandomAndSeeOneRoom) {
    Player a(address, "Ana"), b(address, "Bo"), c(address, "Cy");
    // Set before connecting, so the client has to keep the table and bring it along when the room
    // is created.
    a.client.SetLocalProps({{"FishID", std::string("shark")}});
    ASSERT_TRUE(Connect(a) && Connect(b) && Connect(c));
    EXPECT_TRUE(a.seen.Saw("master"));
    EXPECT_FALSE(a.client.UserId().empty());
    EXPECT_NE(a.client.UserId(), b.client.UserId());

    ASSERT_TRUE(a.client.CreateRoom("123456", RoomOptions{}));
    // The answer never comes inside the call that asked.
    EXPECT_TRUE(a.seen.lines.size() == 1);
    // Only the creator needs pumping here; the others have not asked for anything yet.
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.client.InRoom(); }));
    EXPECT_TRUE(a.seen.Saw("created"));
    EXPECT_TRUE(a.client.IsMasterClient());

    ASSERT_TRUE(b.client.JoinRoom("123456"));
    // A random join can only end in Ana's room, as it is the only one on this server. The room
    // code checked below confirms it.
    ASSERT_TRUE(c.client.JoinRandomRoom());
    // Each client learns of the others through its own messages, so all three counts have to reach
    // 3 before the checks that follow.
    ASSERT_TRUE(PumpUntil({&a, &b, &c}, [&] { return a.client.RoomPlayerCount() == 3 && b.client.RoomPlayerCount() == 3 && c.client.RoomPlayerCount() == 3; }));
    EXPECT_EQ(c.client.RoomCode(), "123456");
    EXPECT_TRUE(a.seen.Saw("entered Bo"));
    // The creator's table travelled into the room.
    auto ana = b.client.MemberByUserId(a.client.UserId());
    // Has to be fatal, because the lines below dereference the result.
    ASSERT_TRUE(ana);
    EXPECT_TRUE(ana->isMaster);
    ASSERT_TRUE(RoomGet<std::string>(ana->props, "FishID"));
    EXPECT_EQ(*RoomGet<std::string>(ana->props, "FishID"), "shark");
    // Members come in the service's order: rising actors.
    auto members = c.client.Members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_LT(members[0].actor, members[1].actor);
    // Cy joined last, so the highest actor in Cy's own list is Cy.
    EXPECT_TRUE(members[2].isLocal);

    // A property change reaches everyone, the writer too.
    b.client.SetLocalProps({{"ReadyStatus", true}});
    ASSERT_TRUE(PumpUntil({&a, &b, &c}, [&] { return a.seen.Saw("props Bo") && b.seen.Saw("props Bo") && c.seen.Saw("props Bo"); }));

    // Events carry the stamp of their real sender.
    ASSERT_TRUE(b.client.RaiseEvent(44, {std::string("x"), RoomVec2{1, 2}, 3.5f, 2.25}, RoomReceivers::All));
    ASSERT_TRUE(PumpUntil({&a, &b, &c}, [&] { return a.seen.events.size() == 1 && b.seen.events.size() == 1 && c.seen.events.size() == 1; }));
    EXPECT_EQ(a.seen.events[0].senderActor, b.client.LocalActor());
    // Bo raised the event and is not the master; the event that Ana raises next must carry true.
    EXPECT_FALSE(a.seen.events[0].senderWasMaster);
    ASSERT_EQ(a.seen.events[0].content.size(), 4u);
    EXPECT_EQ(std::get<RoomVec2>(a.seen.events[0].content[1]), (RoomVec2{1, 2}));
    EXPECT_EQ(std::get<double>(a.seen.events[0].content[3]), 2.25);
    // Raised by the master for the master: Ana gets her own event back and reaches 2, while Bo
    // stays at 1.
    ASSERT_TRUE(a.client.RaiseEvent(11, {}, RoomReceivers::MasterClient));
    ASSERT_TRUE(PumpUntil({&a, &b, &c}, [&] { return a.seen.events.size() == 2; }));
    EXPECT_TRUE(a.seen.events[1].senderWasMaster);
    EXPECT_EQ(b.seen.events.size(), 1u);

    // Only the master may load the scene; the others follow when they sync.
    b.client.SetAutomaticallySyncScene(true);
    // Refused through the return value, so no callback has to be awaited.
    EXPECT_FALSE(b.client.LoadLevel("GamePlay"));
    ASSERT_TRUE(a.client.LoadLevel("GamePlay"));
    ASSERT_TRUE(PumpUntil({&a, &b, &c}, [&] { return a.seen.Saw("scene GamePlay") && b.seen.Saw("scene GamePlay"); }));
    // Cy never turned on scene syncing and therefore must not follow. The check comes after the
    // other two have loaded the scene, with Cy pumped all along.
    EXPECT_FALSE(c.seen.Saw("scene GamePlay"));

    // The master leaves: the next member is master before anyone hears it left.
    ASSERT_TRUE(a.client.LeaveRoom());
    ASSERT_TRUE(PumpUntil({&a, &b, &c}, [&] { return c.seen.Saw("member left Ana") && a.seen.Saw("left"); }));
    // The two positions are compared as iterators. If the master line were missing, find would
    // return the end, which is not before the other line, and the check would fail as it should.
    auto master = std::find(c.seen.lines.begin(), c.seen.lines.end(), "master is Bo");
    auto left = std::find(c.seen.lines.begin(), c.seen.lines.end(), "member left Ana");
    EXPECT_LT(master, left);
    EXPECT_TRUE(b.client.IsMasterClient());
    // Leaving a room does not end the connection; Ana can create or join again.
    EXPECT_TRUE(a.client.IsConnectedAndReady());
}

// Separates two kinds of refusal. What the client can judge alone, such as a missing connection or
// an empty code, comes back as false at once. What the server has to decide is accepted first and
// fails later through a callback.
TEST_F(RoomClientTest, RefusalsComeAsReturnValuesAndFailuresAsCallbacks) {
    Player a(address, "Ana");
    // Not connected: refused at once.
    EXPECT_FALSE(a.client.CreateRoom("123456", RoomOptions{}));
    EXPECT_FALSE(a.client.JoinRandomRoom());
    EXPECT_FALSE(a.client.RaiseEvent(11, {}, RoomReceivers::All));
    ASSERT_TRUE(Connect(a));
    EXPECT_FALSE(a.client.JoinRoom(""));
    // No room has been created on this server, so both this join and the random one after it have
    // to fail.
    ASSERT_TRUE(a.client.JoinRoom("654321"));
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.seen.Saw("join failed"); }));
    ASSERT_TRUE(a.client.JoinRandomRoom());
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.seen.Saw("random failed"); }));
    // The client passes this code on and the server turns it down, unlike the empty code above.
    ASSERT_TRUE(a.client.CreateRoom("12ab", RoomOptions{}));
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.seen.Saw("create failed"); }));
    // Each failure was awaited before the next request, so the order is fixed: join by code,
    // random join, create.
    EXPECT_EQ(a.seen.failures, (std::vector<int>{4011, 4014, 4006}));
    // After each failure the client is back on the master server and may ask again.
    EXPECT_TRUE(a.client.IsConnectedAndReady());
    // A non-finite number never leaves the client.
    ASSERT_TRUE(a.client.CreateRoom("111111", RoomOptions{}));
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.client.InRoom(); }));
    EXPECT_FALSE(a.client.SendTransform(1, std::nanf(""), 0, 0, 0, 0));

    // The state changes inside the call, but the listener hears of it in the next Pump(). That
    // keeps callbacks out of the caller's own call.
    a.client.Disconnect();
    EXPECT_FALSE(a.client.IsConnected());
    EXPECT_FALSE(a.seen.Saw("disconnected"));
    a.client.Pump();
    EXPECT_TRUE(a.seen.Saw("disconnected"));
}

// Follows one object through creation, a change of owner, movement and removal. Creating it is up
// to the master, moving it is up to its owner, and the master may destroy it while another player
// owns it.
TEST_F(RoomClientTest, ObjectsChangeOwnerAndTheirTransformsReachTheOthers) {
    Player a(address, "Ana"), b(address, "Bo");
    ASSERT_TRUE(Connect(a) && Connect(b));
    ASSERT_TRUE(a.client.CreateRoom("222222", RoomOptions{}));
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.client.InRoom(); }));
    ASSERT_TRUE(b.client.JoinRoom("222222"));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.client.RoomPlayerCount() == 2; }));
    // Bo is not the master, so the request is refused at once.
    EXPECT_FALSE(b.client.Instantiate("PlayerOnline"));
    ASSERT_TRUE(a.client.Instantiate("PlayerOnline"));
    // Both sides must know the object before its view number is used, since the same number is
    // looked up on both clients below.
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.client.Objects().size() == 1 && b.client.Objects().size() == 1; }));
    std::uint32_t view = a.client.Objects()[0].view;
    ASSERT_TRUE(a.client.TransferOwnership(view, b.client.LocalActor()));
    // Waits for both clients to see the new owner; otherwise the refusal checked next could depend
    // on timing.
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.client.Object(view)->owner == b.client.LocalActor() && a.client.Object(view)->owner == b.client.LocalActor(); }));
    // Ana is still the master but no longer the owner, so she may not move the object.
    EXPECT_FALSE(a.client.SendTransform(view, 1, 2, 0, 0, 0));
    // Sends again in each round, so the wait does not hang on one particular update arriving.
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
        b.client.SendTransform(view, 3, 4, 90, 1, 0);
        return a.client.LatestTransform(view).has_value();
    }));
    // The values Bo sent come back by name: 3 is x and 90 is the angle.
    EXPECT_EQ(a.client.LatestTransform(view)->x, 3);
    EXPECT_EQ(a.client.LatestTransform(view)->angle, 90);
    ASSERT_TRUE(a.client.Destroy(view));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.client.Objects().empty(); }));
}

TEST(RoomClientEmbedded, WithNoAddressTwoGamesOnOneMachineMeetOnTheServerTheFirstStarted) {
    // Declared outside the block because it is needed after both clients are gone.
    pid_t pid = -1;
    // Like the fixture's loop, but for bare clients, as this test starts no server of its own. The
    // condition is checked once more at the end, so a success in the very last round still counts.
    auto pump = [](std::vector<RoomEnetClient*> clients, const std::function<bool()>& done) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < until) {
            for (auto* c : clients) c->Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    };
    {
        RoomEnetClient first(""), second("");
        // The room server is built beside the game's programs, as the test is.
        ASSERT_TRUE(first.ConnectUsingSettings());
        pid = first.Embedded().Pid();
        // Has to hold before kill is used: 0 or -1 would address a group of processes instead of
        // this one.
        ASSERT_GT(pid, 0);
        // Signal 0 delivers nothing; a result of 0 merely shows that the process exists.
        EXPECT_EQ(kill(pid, 0), 0);
        ASSERT_TRUE(second.ConnectUsingSettings());
        EXPECT_FALSE(second.Embedded().Running()) << "the second game joins the first one's server";
        EXPECT_EQ(first.Address(), second.Address());
        EXPECT_TRUE(first.Address().starts_with("127.0.0.1:"));
        ASSERT_TRUE(pump({&first, &second}, [&] { return first.IsConnectedAndReady() && second.IsConnectedAndReady(); }));
        // Meeting in one room proves that both clients talk to the same server, beyond having
        // equal address texts.
        ASSERT_TRUE(first.CreateRoom("777777", RoomOptions{}));
        ASSERT_TRUE(pump({&first, &second}, [&] { return first.InRoom(); }));
        ASSERT_TRUE(second.JoinRoom("777777"));
        ASSERT_TRUE(pump({&first, &second}, [&] { return first.RoomPlayerCount() == 2 && second.InRoom(); }));
    }
    // Gone with the game that started it (reaped, so no such process is left).
    EXPECT_NE(kill(pid, 0), 0);
}

}  // namespace
