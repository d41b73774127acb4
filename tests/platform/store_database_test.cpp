// The cloud database as the game's services build it, against the real store
// program: the one the game starts itself when settings.json names none, and one
// a test starts on a free loopback port.
#include "platform/cloud_database.h"
#include "platform/server_process.h"
#include "platform/services.h"
#include "service_rig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>

using namespace testing_platform;
using nlohmann::json;

namespace {

const std::string kNode = "leaderboard_week__51_2026";

json Record(const std::string& id, std::int64_t point) {
    return json{{"user_id", id}, {"username", id}, {"fishid", "shark"}, {"point", point}, {"timestamp", 63900000000}};
}

// Appends a record to the list, as an upload does, from whatever stands.
platform::CloudDatabase::TransactionFunction Append(json record) {
    return [record](const std::string& current) -> std::optional<std::string> {
        json list = json::parse(current);
        if (!list.is_array()) list = json::array();
        list.push_back(record);
        return list.dump();
    };
}

struct Outcome {
    engine::Tracked owner;
    std::vector<platform::DatabaseTransaction> transactions;
    std::vector<platform::DatabaseRead> reads;
    std::vector<bool> connected;
    platform::CloudDatabase::TransactionDone Transaction() {
        return {&owner, [this](const platform::DatabaseTransaction& t) { transactions.push_back(t); }};
    }
    platform::CloudDatabase::ReadDone Read() {
        return {&owner, [this](const platform::DatabaseRead& r) { reads.push_back(r); }};
    }
};

bool Connect(ServiceRig& rig, Outcome& seen) {
    platform::CloudDatabase& db = rig.services->Database();
    db.ConnectedChanged.Add(&seen.owner, [&seen](bool on) { seen.connected.push_back(on); });
    db.GoOnline();
    return rig.RunUntil([&] { return db.IsConnected() && !seen.connected.empty(); }, 10, true);
}

}  // namespace

TEST(StoreDatabase, TheGameStartsItsOwnStoreAndEndsItWithTheServices) {
    ServiceRig rig;
    auto& services = rig.Start();
    Outcome seen;
    ASSERT_TRUE(Connect(rig, seen));
    EXPECT_EQ(seen.connected, std::vector<bool>{true});

    // Two uploads in one frame race on one node: when the later one read before the
    // earlier one wrote, it computes again from the earlier one's list (on a busy
    // machine the first may have landed before the second read); both records land,
    // exact to the last bit.
    services.Database().RunTransaction(kNode, Append(Record("a1", INT64_MAX)), seen.Transaction());
    services.Database().RunTransaction(kNode, Append(Record("b2", 7)), seen.Transaction());
    ASSERT_TRUE(rig.RunUntil([&] { return seen.transactions.size() == 2; }, 10, true));
    EXPECT_TRUE(seen.transactions[0].committed);
    EXPECT_TRUE(seen.transactions[1].committed);
    EXPECT_LE(seen.transactions[0].reruns + seen.transactions[1].reruns, 1);

    services.Database().Read(kNode, seen.Read());
    ASSERT_TRUE(rig.RunUntil([&] { return seen.reads.size() == 1; }, 10, true));
    ASSERT_TRUE(seen.reads[0].ok);
    json list = json::parse(seen.reads[0].value);
    ASSERT_EQ(list.size(), 2u);
    // Whichever landed first, the other was appended to it.
    const json& a1 = list[0]["user_id"] == "a1" ? list[0] : list[1];
    EXPECT_EQ(a1["user_id"], "a1");
    EXPECT_EQ(a1["point"].get<std::int64_t>(), INT64_MAX);
    EXPECT_NE(list[0]["user_id"], list[1]["user_id"]);

    // A transaction that gives up writes nothing.
    services.Database().RunTransaction(
        kNode, [](const std::string&) -> std::optional<std::string> { return std::nullopt; }, seen.Transaction());
    ASSERT_TRUE(rig.RunUntil([&] { return seen.transactions.size() == 3; }, 10, true));
    EXPECT_TRUE(seen.transactions[2].aborted);
    EXPECT_FALSE(seen.transactions[2].committed);

    // Its file is in the profile, and the store goes with the game.
    EXPECT_TRUE(std::filesystem::exists(rig.profile / "store" / "leaderboard.sqlite3"));
    rig.services.reset();
    rig.Frames(2);
}

TEST(StoreDatabase, GoingOfflineAndAStoreThatIsDownEndEveryRequest) {
    // A store of the test's own, named in settings.json, then ended under the game.
    platform::ServerProcess store;
    std::string error;
    auto data = FreshProfile();
    ASSERT_TRUE(store.Start("bladefin-store", {"--data", data.string()}, 10, error)) << error;
    ServiceRig rig;
    WriteFile(rig.profile / "settings.json",
              json{{"storeUrl", "http://127.0.0.1:" + std::to_string(store.Port())}}.dump());
    auto& services = rig.Start();
    Outcome seen;
    ASSERT_TRUE(Connect(rig, seen));

    // Paths outside the node names never leave the game.
    services.Database().Read("../users", seen.Read());
    // A node the store refuses to hold comes back as a failure, not a success.
    services.Database().RunTransaction(
        kNode, [](const std::string&) -> std::optional<std::string> { return R"([{"user_id": "x", "point": "1"}])"; },
        seen.Transaction());
    ASSERT_TRUE(rig.RunUntil([&] { return seen.reads.size() == 1 && seen.transactions.size() == 1; }, 10, true));
    EXPECT_FALSE(seen.reads[0].ok);
    EXPECT_FALSE(seen.transactions[0].committed);
    EXPECT_FALSE(seen.transactions[0].error.empty());

    services.Database().GoOffline();
    rig.Frames(2);
    EXPECT_FALSE(services.Database().IsConnected());
    EXPECT_EQ(seen.connected, (std::vector<bool>{true, false}));
    services.Database().Read(kNode, seen.Read());
    rig.Frames(2);
    ASSERT_EQ(seen.reads.size(), 2u);
    EXPECT_EQ(seen.reads[1].error, "offline");

    // Online again, then the store goes away: the next request fails and the client
    // says it is no longer connected, and keeps trying.
    services.Database().GoOnline();
    ASSERT_TRUE(rig.RunUntil([&] { return services.Database().IsConnected(); }, 10, true));
    EXPECT_EQ(store.Stop(), 0);
    services.Database().Read(kNode, seen.Read());
    ASSERT_TRUE(rig.RunUntil([&] { return seen.reads.size() == 3; }, 20, true));
    EXPECT_FALSE(seen.reads[2].ok);
    rig.Frames(2);
    EXPECT_FALSE(services.Database().IsConnected());
    EXPECT_EQ(seen.connected.back(), false);
    std::filesystem::remove_all(data);
}
