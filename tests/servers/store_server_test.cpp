// The store as a player's game meets it: the real program on a free loopback port,
// spoken to over HTTP, ended by its process id.
#include "platform/server_process.h"
#include "postgres_cluster.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;
// The real program, started as the game starts it.
class RunningServer {
public:
    // EXPECT rather than ASSERT, because GoogleTest's fatal checks cannot be used in a
    // constructor. A failed start is therefore recorded but does not end the test, which is why
    // tests check Port() before going on.
    RunningServer(const std::string& program, const std::vector<std::string>& args) {
        std::string error;
        EXPECT_TRUE(process_.Start(program, args, 20, error)) << error;
    }
    int Port() const { return process_.Port(); }
    int Stop() { return process_.Stop(); }

private:
    platform::ServerProcess process_;
};

const std::string kProgram = BLADEFIN_STORE_PROGRAM;
const std::string kNode = "/nodes/leaderboard_week__51_2026";

// The process id keeps test programs running side by side apart, and clearing first drops what an
// earlier run with the same id left behind. Within one program each test needs its own name, or it
// would wipe another's directory.
std::string Scratch(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("bladefin-store-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Only the id and the point vary, so two records made from the same arguments compare equal and a
// list can be checked whole against what the store returns.
json Record(const std::string& id, std::int64_t point) {
    return json{{"user_id", id}, {"username", "Fin " + id}, {"fishid", "shark"}, {"point", point}, {"timestamp", 63900000000}};
}

// `version` is the one the writer last read. The store answers 200 when it still stands and 409
// when another write came first.
httplib::Result Put(httplib::Client& client, const std::string& path, std::int64_t version, const json& value) {
    return client.Put(path.c_str(), json{{"version", version}, {"value", value}}.dump(), "application/json");
}

// Adds one to the point of the record "counter" the way a client's transaction
// does: compute from what was read, write against its version, and on a refusal
// compute again from what the store says stands. Returns the re-runs.
int Bump(httplib::Client& client) {
    auto read = client.Get(kNode.c_str());
    // Any failure returns -1000, a value no count of re-runs can take, so the caller needs only to
    // test the sign.
    if (!read || read->status != 200) return -1000;
    json node = json::parse(read->body);
    for (int reruns = 0;; ++reruns) {
        // A node never written has a null value, so the first writer starts from an empty list and
        // adds the record with point 0.
        json list = node["value"].is_array() ? node["value"] : json::array();
        if (list.empty()) list.push_back(Record("counter", 0));
        list[0]["point"] = list[0]["point"].get<std::int64_t>() + 1;
        auto put = Put(client, kNode, node["version"].get<std::int64_t>(), list);
        if (!put) return -1000;
        if (put->status == 200) return reruns;
        if (put->status != 409) return -1000;
        // The refusal's body holds the standing value and version, so the next round needs no
        // second GET. If this writer read version 7 and another made it 8, the addition is done
        // again on the value of version 8.
        node = json::parse(put->body);
    }
}

// Threads racing on one node through `clients`: no update is lost.
void RaceOnOneNode(const std::vector<int>& ports, int threads, int each) {
    std::atomic<int> reruns{0}, failures{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            // Each thread has its own connection, and the threads take the ports in turn: with two
            // ports, even threads talk to the first and odd ones to the second.
            httplib::Client client("127.0.0.1", ports[static_cast<std::size_t>(t) % ports.size()]);
            for (int i = 0; i < each; ++i) {
                int r = Bump(client);
                // Failures are counted apart, so that -1000 never spoils the sum of re-runs.
                if (r < 0) ++failures;
                else reruns += r;
            }
        });
    for (auto& t : pool) t.join();
    EXPECT_EQ(failures.load(), 0);
    // Read through the first port only; with two servers this also shows that writes made through
    // the other one arrived in the same node.
    httplib::Client client("127.0.0.1", ports[0]);
    auto read = client.Get(kNode.c_str());
    ASSERT_TRUE(read);
    json node = json::parse(read->body);
    // Every accepted write adds one to the point and one to the version, so 12 threads of 20 must
    // leave both at 240. A lost update would leave the point behind. This holds only for a node
    // nobody wrote before the race.
    EXPECT_EQ(node["value"][0]["point"], threads * each);
    EXPECT_EQ(node["version"], threads * each);
    // The race was real: some writers had to compute again.
    EXPECT_GT(reruns.load(), 0);
}

TEST(StoreServer, KeepsANodeExactlyAndRefusesAWriteFromAStaleVersion) {
    std::string data = Scratch("exact");
    RunningServer store(kProgram, {"--data", data});
    ASSERT_GT(store.Port(), 0);
    httplib::Client client("127.0.0.1", store.Port());

    auto empty = client.Get(kNode.c_str());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->status, 200);
    // A node that was never written is no error: it reads as null at version 0, and that is the
    // version the first write must name.
    EXPECT_EQ(json::parse(empty->body), (json{{"value", nullptr}, {"version", 0}}));

    // Whole 64-bit numbers survive as they are, past what a double holds.
    json list = json::array({Record("a1", INT64_MAX), Record("b2", -9007199254740993)});
    // The second point is -(2^53 + 1); passed through a double it would come back as
    // -9007199254740992.
    auto first = Put(client, kNode, 0, list);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(json::parse(first->body)["version"], 1);

    // A second writer that read version 0 is told what stands.
    auto stale = Put(client, kNode, 0, json::array());
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->status, 409);
    json now = json::parse(stale->body);
    EXPECT_EQ(now["version"], 1);
    EXPECT_EQ(now["value"], list);
    EXPECT_EQ(now["value"][0]["point"].get<std::int64_t>(), INT64_MAX);

    // Kept across a restart of the program.
    EXPECT_EQ(store.Stop(), 0);
    // Started on the same directory only after the first program has ended, so what it returns can
    // only come from disk.
    RunningServer again(kProgram, {"--data", data});
    httplib::Client second("127.0.0.1", again.Port());
    auto kept = second.Get(kNode.c_str());
    ASSERT_TRUE(kept);
    EXPECT_EQ(json::parse(kept->body)["value"], list);
    EXPECT_EQ(again.Stop(), 0);
    std::filesystem::remove_all(data);
}

TEST(StoreServer, RefusesWhatIsNotALeaderboardNodeOrRecordAndKeepsTheNode) {
    std::string data = Scratch("refuse");
    RunningServer store(kProgram, {"--data", data});
    ASSERT_GT(store.Port(), 0);
    httplib::Client client("127.0.0.1", store.Port());
    json good = json::array({Record("a1", 10)});
    ASSERT_EQ(Put(client, kNode, 0, good)->status, 200);

    for (const char* path : {"/nodes/leaderboard_week_51_2026", "/nodes/leaderboard_week__0_2026",
                             "/nodes/leaderboard_week__55_2026", "/nodes/leaderboard_week__07_2026",
                             "/nodes/leaderboard_week__5_226", "/nodes/users", "/nodes/..%2Fnodes",
                             "/nodes/leaderboard_week__51_2026/0", "/", "/.info/connected"}) {
        auto got = client.Get(path);
        ASSERT_TRUE(got) << path;
        EXPECT_GE(got->status, 400) << path;
        EXPECT_LT(got->status, 500) << path;
        // The body is a good one, so the refusal is due to the path. Any 4xx passes; a 5xx would
        // mean the server failed instead of refusing.
        auto put = Put(client, path, 1, good);
        ASSERT_TRUE(put) << path;
        EXPECT_GE(put->status, 400) << path;
        EXPECT_LT(put->status, 500) << path;
    }

    struct Case {
        const char* what;
        std::string body;
    };
    json noPoint = Record("a1", 1);
    noPoint.erase("point");
    json stringPoint = Record("a1", 1);
    stringPoint["point"] = "12";
    json floatPoint = Record("a1", 1);
    floatPoint["point"] = 1.5;
    json control = Record("a1\n", 1);
    json longName = Record("a1", 1);
    longName["username"] = std::string(65, 'x');
    json extra = Record("a1", 1);
    extra["admin"] = true;
    json nested = Record("a1", 1);
    nested["data"] = json{{"deep", json::object()}};
    json many = json::array();
    for (int i = 0; i < 5001; ++i) many.push_back(Record("p" + std::to_string(i), i));
    // Names version 1, which is the node's current one, so a refusal is about the value and not a
    // 409 for a stale version.
    auto body = [](const json& value) { return json{{"version", 1}, {"value", value}}.dump(); };
    // Three bodies are written as text because the json type would not produce them: the cut-off
    // document, the name where C3 is followed by 28, which is no continuation byte, and the point
    // 2^64 - 1, which is beyond a signed 64-bit number.
    const Case cases[] = {
        {"not JSON", "{\"version\": 1, \"value\": ["},
        {"no version", json{{"value", good}}.dump()},
        {"a negative version", json{{"version", -1}, {"value", good}}.dump()},
        {"a value that is no list", body(json{{"a", 1}})},
        {"a record that is no object", body(json::array({5}))},
        {"a record without a point", body(json::array({noPoint}))},
        {"a point given as text", body(json::array({stringPoint}))},
        {"a point with a fraction", body(json::array({floatPoint}))},
        {"a point past 64 bits", "{\"version\": 1, \"value\": [{\"user_id\": \"a\", \"point\": 18446744073709551615, "
                                 "\"timestamp\": 1}]}"},
        {"a control character in an id", body(json::array({control}))},
        {"a name too long", body(json::array({longName}))},
        {"broken UTF-8 in a name", "{\"version\": 1, \"value\": [{\"user_id\": \"a\", \"username\": \"\xC3\x28\", "
                                   "\"point\": 1, \"timestamp\": 1}]}"},
        {"an unknown key", body(json::array({extra}))},
        {"nested extra data", body(json::array({nested}))},
        {"a list too long", body(many)},
    };
    for (const Case& c : cases) {
        auto put = client.Put(kNode.c_str(), c.body, "application/json");
        ASSERT_TRUE(put) << c.what;
        EXPECT_EQ(put->status, 400) << c.what;
    }
    // 2 << 20 is 2097152 bytes, refused for its size with 413 and not as bad JSON with 400.
    auto huge = client.Put(kNode.c_str(), std::string(2 << 20, ' '), "application/json");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);

    auto kept = client.Get(kNode.c_str());
    ASSERT_TRUE(kept);
    // Still version 1: none of the refused writes changed the value or used up a version.
    EXPECT_EQ(json::parse(kept->body), (json{{"value", good}, {"version", 1}}));
    EXPECT_EQ(store.Stop(), 0);
    std::filesystem::remove_all(data);
}

TEST(StoreServer, ClientsRacingOnOneNodeOverSqliteLoseNoUpdate) {
    std::string data = Scratch("race");
    RunningServer store(kProgram, {"--data", data});
    ASSERT_GT(store.Port(), 0);
    RaceOnOneNode({store.Port()}, 12, 20);
    EXPECT_EQ(store.Stop(), 0);
    std::filesystem::remove_all(data);
}

TEST(StoreServer, TwoProcessesOverOnePostgresRaceOnOneNodeAndLoseNoUpdate) {
    PostgresCluster cluster(Scratch("postgres"));
    ASSERT_TRUE(cluster.Running()) << "PostgreSQL did not start";
    // The cluster is declared before the servers and so is destroyed after them; they never
    // outlive their database.
    RunningServer one(kProgram, {"--postgres", cluster.Conninfo(), "--connections", "4"});
    RunningServer two(kProgram, {"--postgres", cluster.Conninfo(), "--connections", "4"});
    ASSERT_GT(one.Port(), 0);
    ASSERT_GT(two.Port(), 0);
    RaceOnOneNode({one.Port(), two.Port()}, 12, 20);
    // The same refusals stand whatever keeps the nodes.
    httplib::Client client("127.0.0.1", two.Port());
    // The current version is read first so that the write below can fail only for its point given
    // as text, not for being stale.
    const std::int64_t current = json::parse(client.Get(kNode.c_str())->body)["version"].get<std::int64_t>();
    auto refused =
        Put(client, kNode, current, json::array({json{{"user_id", "x"}, {"point", "1"}, {"timestamp", 1}}}));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
    EXPECT_EQ(one.Stop(), 0);
    EXPECT_EQ(two.Stop(), 0);
}

}  // namespace
