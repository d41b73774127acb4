// Three players meet in a room on the real room server: each is its own playtest
// process with its own profile, driven line by line through its standard input,
// as a player would drive it. The server is started on a free loopback port and
// ended by its process id; so is every playtest.
#include "platform/server_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

const std::string kRooms = BLADEFIN_ROOMS_PROGRAM;
const std::string kPlaytest = BLADEFIN_PLAYTEST_PROGRAM;
const std::string kHomeProfile = std::string(BLADEFIN_SOURCE_DIR) + "/tests/journeys/home.profile";

// One playtest, its commands on a pipe, its replies one JSON line each.
class Client {
public:
    Client(const fs::path& profile, const std::string& rooms) {
        fs::remove_all(profile);
        fs::create_directories(profile);
        fs::copy(kHomeProfile, profile, fs::copy_options::recursive);
        std::ofstream(profile / "settings.json") << Json{{"network", true}, {"roomsAddress", rooms}}.dump();
        int in[2], out[2];
        EXPECT_EQ(pipe2(in, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        std::string profileArg = profile.string();
        std::vector<char*> argv{const_cast<char*>(kPlaytest.c_str()), const_cast<char*>("--profile"),
                                profileArg.data(), const_cast<char*>("--seed"), const_cast<char*>("7"), nullptr};
        EXPECT_EQ(posix_spawn(&pid_, kPlaytest.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        toGame_ = in[1];
        fromGame_ = out[0];
    }
    ~Client() {
        if (toGame_ >= 0) close(toGame_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (fromGame_ >= 0) close(fromGame_);
    }
    // Sends one command; its reply, or {"ok": false} when none comes in time.
    Json Do(const std::string& command, double seconds = 60) {
        std::string line = command + "\n";
        if (write(toGame_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return Json{{"ok", false}};
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            auto nl = buffer_.find('\n');
            while (nl != std::string::npos) {
                std::string got = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                if (!got.empty() && got.front() == '{') return Json::parse(got, nullptr, false);
                nl = buffer_.find('\n');
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd p{fromGame_, POLLIN, 0};
            if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return Json{{"ok", false}, {"error", "no reply to " + command}};
            char buf[65536];
            ssize_t n = read(fromGame_, buf, sizeof buf);
            if (n <= 0) return Json{{"ok", false}, {"error", "the playtest ended"}};
            buffer_.append(buf, static_cast<std::size_t>(n));
        }
    }
    void Ok(const std::string& command, double seconds = 60) {
        Json reply = Do(command, seconds);
        ASSERT_TRUE(reply.value("ok", false)) << command << ": " << reply.dump();
    }
    Json Online() { return Do("dump").value("online", Json::object()); }
    std::vector<std::string> Views() { return Do("dump").value("views", std::vector<std::string>{}); }

private:
    pid_t pid_ = -1;
    int toGame_ = -1, fromGame_ = -1;
    std::string buffer_;
};

bool Has(const std::vector<std::string>& views, const std::string& view) {
    return std::find(views.begin(), views.end(), view) != views.end();
}

class RoomPlaytest : public ::testing::Test {
protected:
    void SetUp() override {
        // A playtest that ends early must fail the test, not end it by a signal
        // that would leave the server running.
        signal(SIGPIPE, SIG_IGN);
        std::string error;
        ASSERT_TRUE(server.Start(kRooms, {"--port", "0"}, 10, error)) << error;
        address = "127.0.0.1:" + std::to_string(server.Port());
        root = fs::temp_directory_path() / ("bladefin-rooms-playtest-" + std::to_string(getpid()));
    }
    void TearDown() override {
        EXPECT_EQ(server.Stop(), 0);
        fs::remove_all(root);
    }
    // From the loading bar to the lobby, as a returning player.
    void ToLobby(Client& c) {
        c.Ok("until view GUI_ChoseFishHandler 20");
        c.Ok("until view GUI_WellcomeNewbiePopupHandler 5");
        c.Ok("tap WellcomeNewbiePopup/OnCloseClicked");
        c.Ok("online lobby");
        // On a busy machine the first connection may miss its time; a player
        // would press Online once more.
        if (!c.Do("until view GUI_LobbyHandler 20").value("ok", false)) {
            c.Ok("online lobby");
            c.Ok("until view GUI_LobbyHandler 20");
        }
        Settle(c);
    }
    // Until the spinner of a request in flight is gone.
    void Settle(Client& c) { c.Ok("until expect views lacks GUI_LoadingAdsHandler 20"); }
    platform::ServerProcess server;
    std::string address;
    fs::path root;
};

TEST_F(RoomPlaytest, ThreePlayersMeetByCodeAndAtRandomReadyUpAndStartTogether) {
    Client a(root / "a", address), b(root / "b", address), c(root / "c", address);
    ToLobby(a);
    ToLobby(b);
    ToLobby(c);
    // The master makes the room.
    a.Ok("tap LobbyScreen/OnClickCreate");
    a.Ok("until view GUI_RoomHandler 20");
    Json room = a.Online();
    std::string code = room.value("room", "");
    ASSERT_EQ(code.size(), 6u) << room.dump();
    EXPECT_TRUE(room.value("isMaster", false));

    // One joins by its code, one at random.
    b.Ok("tap LobbyScreen/OnClickOpenJoinRoom");
    b.Ok("tap LobbyScreen/RoomName");
    b.Ok("type " + code);
    b.Ok("tap LobbyScreen/OnClickJoinRoom");
    b.Ok("until view GUI_RoomHandler 20");
    c.Ok("tap LobbyScreen/OnClickJoinRandom");
    c.Ok("until view GUI_RoomHandler 20");
    for (Client* each : {&a, &b, &c}) Settle(*each);
    a.Ok("until expect online.players == 3 20");
    EXPECT_EQ(b.Online().value("room", ""), code);
    EXPECT_EQ(c.Online().value("room", ""), code);
    Json members = a.Online()["members"];
    ASSERT_EQ(members.size(), 3u);
    EXPECT_TRUE(members[0].value("master", false));
    EXPECT_FALSE(members[1].value("master", false));

    // A member not ready holds the start back.
    b.Ok("tap RoomScreen/OnClickToggleReady");
    a.Ok("until expect online.members[1].ready == false 10");
    a.Ok("tap RoomScreen/OnClickPlay");
    a.Ok("wait 1");
    EXPECT_TRUE(Has(a.Views(), "GUI_RoomHandler"));
    EXPECT_TRUE(Has(b.Views(), "GUI_RoomHandler"));

    // Forged starts, kills, scores, pings and kicks from a member who is not the
    // master change nothing anywhere; each is dropped and counted.
    const std::vector<std::string> forged = {
        R"(online raise 11 1 ["[]"])",
        R"(online raise 12 1 [])",
        R"(online raise 13 1 ["x"])",
        R"(online raise 23 1 ["u", "{}"])",
        R"(online raise 26 1 ["1", "{}", "{}"])",
        R"(online raise 27 1 [])",
        R"(online raise 31 1 ["u", "{}", "{}"])",
        R"(online raise 34 1 ["u", "{}", 5])",
        R"(online raise 35 1 ["u"])",
        R"(online raise 42 1 ["u", 5, {"v3": [0, 0, 0]}, {"v3": [0, 0, 0]}])",
        R"(online raise 43 1 ["u", "shark"])",
        R"(online raise 61 1 ["1", {"v2": [1, 0]}, {"f": 0}, {"v2": [0, 0]}, {"f": 0}, {"f": 0}, 1.0])",
        R"(online raise 62 1 ["1", true, 1.0])",
        R"(online raise 44 1 ["somebody-else", {"v2": [1, 0]}, {"f": 0}, {"v2": [0, 0]}, {"f": 0}, {"f": 0}, 1.0])",
        R"(online raise 28 1 ["somebody-else", 1])",
        R"(online raise 14 1 [])",
    };
    for (const std::string& f : forged) c.Ok(f);
    const int sent = static_cast<int>(forged.size());
    a.Ok("until expect online.dropped == " + std::to_string(sent) + " 10");
    b.Ok("until expect online.dropped == " + std::to_string(sent) + " 10");
    for (Client* each : {&a, &b, &c}) {
        EXPECT_TRUE(Has(each->Views(), "GUI_RoomHandler"));
        EXPECT_FALSE(each->Online().value("loading", true));
        EXPECT_EQ(each->Online().value("players", 0), 3);
    }

    // Ready again: the master starts, and every member opens the waiting popup
    // with the room's loadout on the online map.
    b.Ok("tap RoomScreen/OnClickToggleReady");
    a.Ok("until expect online.members[1].ready == true 10");
    a.Ok("tap RoomScreen/OnClickPlay");
    for (Client* each : {&a, &b, &c}) {
        each->Ok("until view GUI_WaitingToPlayHandler 10");
        Json online = each->Online();
        EXPECT_TRUE(online.value("loading", false));
        EXPECT_EQ(online["session"].value("map", ""), "atlantic");
        EXPECT_EQ(online["session"].value("mode", -1), 4);
    }
    // The room closed to newcomers once the match began.
    a.Ok("until expect online.open == false 5");
}

TEST_F(RoomPlaytest, WhenTheMasterLeavesTheNextMemberLeadsTheRoom) {
    Client a(root / "a", address), b(root / "b", address);
    ToLobby(a);
    ToLobby(b);
    a.Ok("tap LobbyScreen/OnClickCreate");
    a.Ok("until view GUI_RoomHandler 20");
    Settle(a);
    b.Ok("tap LobbyScreen/OnClickJoinRandom");
    b.Ok("until view GUI_RoomHandler 20");
    Settle(b);
    b.Ok("until expect online.players == 2 10");
    EXPECT_FALSE(b.Online().value("isMaster", true));
    a.Ok("tap RoomScreen/OnMyPlayerLeaveRoom");
    a.Ok("until view GUI_LobbyHandler 10");
    b.Ok("until expect online.isMaster == true 10");
    EXPECT_EQ(b.Online().value("players", 0), 1);
    // The new master sees Play where its ready toggle was.
    b.Ok("tap RoomScreen/OnClickPlay");
    b.Ok("until view GUI_WaitingToPlayHandler 10");
}

}  // namespace
