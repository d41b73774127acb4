// The weekly leaderboard: the upload's transaction as a table of lists, the weeks,
// and two players' uploads meeting in one week's node on the real store.
#include "services_world.h"

#include "../platform/loopback_server.h"
#include "platform/server_process.h"
#include "services/date_time_util.h"
#include "services/leaderboard_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <thread>

using nlohmann::json;
using servicestest::World;

namespace {

// Frames with a little real time each, so the store's replies can come.
template <class F> bool RunOnline(World& w, F&& done, double seconds) {
    // Counts 60 passes to a second, so 20 seconds allow at most 1200 frames. The condition is
    // tested before each frame, which ends the wait as soon as it holds.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
        w.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more because the last frame may have brought the reply.
    return done();
}

// The point is taken as JSON and not as a number, so that a test can also store text such as "abc"
// or the largest 64-bit value.
json Record(const std::string& id, json point) {
    return json{{"user_id", id}, {"username", id}, {"fishid", "shark"}, {"point", point}, {"timestamp", 1}};
}

// Scores rise from lowest + 10, then two are overwritten with the lowest. For 1000 and 500, p0 has
// 510 while p500 and p999 both have 500, which makes the choice between equal records visible.
json FullList(int size, std::int64_t lowest) {
    json list = json::array();
    for (int i = 0; i < size; ++i) list.push_back(Record("p" + std::to_string(i), lowest + 10 + i));
    list[size / 2]["point"] = lowest;
    list[size - 1]["point"] = lowest;  // a tie: the first one goes
    return list;
}

// Elements that are not objects, or have no id, become "?" so that they still show up at their
// place in the order.
std::vector<std::string> Ids(const json& list) {
    std::vector<std::string> ids;
    for (auto& r : list) ids.push_back(r.is_object() ? r.value("user_id", std::string("?")) : std::string("?"));
    return ids;
}

}  // namespace

TEST(LeaderboardUpload, TheTransactionKeepsTheListBoundedAndNeverLowersAStoredScore) {
    const UserPoint me("me", "Me", "nemo", 900, 5);
    // Passes the node as text, the way the transaction receives it, and parses what comes back. An
    // empty result means that the transaction gives up and there is nothing to write.
    auto run = [](const json& node, const UserPoint& local, int max) {
        auto out = LeaderboardManager::UploadTransaction(node.dump(), local, max);
        return out ? std::optional<json>(json::parse(*out)) : std::nullopt;
    };

    // Nothing stored yet, or something that is no list: the player's record alone.
    for (const json& node : {json(nullptr), json("junk"), json{{"a", 1}}}) {
        auto out = run(node, me, 1000);
        ASSERT_TRUE(out) << node;
        EXPECT_EQ(*out, json::array({json::parse(me.ToDictionary())}));
    }

    // A full list of 1000 whose lowest is 500: 400 gives up, 500 takes the first
    // lowest record's place.
    json full = FullList(1000, 500);
    EXPECT_FALSE(run(full, UserPoint("me", "Me", "nemo", 400, 5), 1000));
    // An equal score is enough to get in. The new record is appended at the end, so the list stays
    // at 1000 and the order of the others is kept.
    auto equal = run(full, UserPoint("me", "Me", "nemo", 500, 5), 1000);
    ASSERT_TRUE(equal);
    EXPECT_EQ(equal->size(), 1000u);
    const std::vector<std::string> equalIds = Ids(*equal);
    EXPECT_EQ(equalIds.back(), "me");
    EXPECT_EQ(std::count(equalIds.begin(), equalIds.end(), "p500"), 0);
    EXPECT_EQ(std::count(equalIds.begin(), equalIds.end(), "p999"), 1);

    // A player already on a full list raises their own record in place and evicts
    // nobody else.
    json listed = full;
    // Takes the place of p10, so the list is still full and its two lowest records are still there
    // to be evicted by mistake.
    listed[10] = Record("me", 700);
    auto raised = run(listed, me, 1000);
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->size(), 1000u);
    EXPECT_EQ((*raised)[10]["point"], 900);
    // The same ids in the same order: the record was changed where it stood, not removed and
    // appended.
    EXPECT_EQ(Ids(*raised), Ids(listed));

    // A higher stored score stands.
    EXPECT_FALSE(run(json::array({Record("me", 1000)}), me, 1000));

    // Malformed records go; elements that are not maps stay.
    json messy = json::array({Record("a", 1), json{{"user_id", "b"}, {"point", 1}, {"username", "b"}},
                              Record("   ", 3), Record("c", 4), 7});
    // Record b lacks the fish id and the timestamp, and the third record has a blank id, so both
    // go. The bare 7 is not an object and stays, shown as "?".
    auto cleaned = run(messy, me, 1000);
    ASSERT_TRUE(cleaned);
    EXPECT_EQ(Ids(*cleaned), (std::vector<std::string>{"a", "c", "?", "me"}));

    // A point that is missing or unreadable counts as the lowest, so it goes first.
    json unreadable = json::array({Record("a", 100), Record("b", "abc"), Record("c", 50)});
    // The limit of 3 is already reached, so one record has to leave. It is b with the point "abc",
    // not c with 50, although 50 is the lowest readable score.
    auto evicted = run(unreadable, UserPoint("me", "Me", "nemo", 60, 5), 3);
    ASSERT_TRUE(evicted);
    EXPECT_EQ(Ids(*evicted), (std::vector<std::string>{"a", "c", "me"}));
}

TEST(LeaderboardUpload, RecordsAreReadByTheirRulesAndWrittenWithFiveKeys) {
    auto text = UserPoint::CreatePointFromRecord(Record("a", "abc").dump());
    ASSERT_TRUE(text);
    // An unreadable point does not reject the record; it ranks below any real score instead.
    EXPECT_EQ(text->Point, INT64_MIN);
    auto exact = UserPoint::CreatePointFromRecord(Record("a", INT64_MAX).dump());
    ASSERT_TRUE(exact);
    // The largest 64-bit value must come back exactly. Read through a double it would be rounded
    // to 2^63 and no longer fit.
    EXPECT_EQ(exact->Point, INT64_MAX);
    EXPECT_FALSE(UserPoint::CreatePointFromRecord("null"));
    // Without a user id there is no record, even when the other values are fine.
    EXPECT_FALSE(UserPoint::CreatePointFromRecord(R"({"username": "x", "point": 1})"));
    EXPECT_EQ(json::parse(UserPoint("a", "A", "nemo", 3, 4).ToDictionary()).size(), 5u);
}

TEST(LeaderboardWeeks, WeeksBeginOnMondayAndTheFirstHoldsJanuaryFirst) {
    struct Case {
        int y, m, d;
        int week;
    };
    // 2026 begins on a Thursday; 2024 on a Monday.
    for (Case c : {Case{2026, 1, 1, 1}, Case{2026, 1, 4, 1}, Case{2026, 1, 5, 2}, Case{2026, 12, 27, 52},
                   Case{2026, 12, 28, 53}, Case{2024, 1, 1, 1}, Case{2024, 1, 8, 2}, Case{2024, 12, 30, 53}}) {
        // The first week may be short: in 2026 it holds 1 to 4 January, and Monday the 5th opens
        // week 2. The count runs on to the end of the year, so 30 December 2024 is in week 53,
        // where ISO 8601 would say week 1 of 2025.
        EXPECT_EQ(DateTimeUtil::WeekOfYear(savetest::Utc(c.y, c.m, c.d, 12)), c.week) << c.y << "-" << c.m << "-" << c.d;
    }
    // Opened on Sunday 23:59:30, the week ends thirty seconds later.
    engine::SystemTime late = savetest::Utc(2026, 12, 27, 23) + std::chrono::minutes(59) + std::chrono::seconds(30);
    // The end of the week is the following Monday at 00:00, which is also the first moment of the
    // next week.
    EXPECT_EQ(DateTimeUtil::GetLastDayOfWeek(late, DayOfWeek::Monday) - late, std::chrono::seconds(30));
    EXPECT_EQ(DateTimeUtil::GetFirstDayOfWeek(late, "MONDAY"), savetest::Utc(2026, 12, 21, 0));
    // An unknown day name gives an empty result and no fallback day.
    EXPECT_FALSE(DateTimeUtil::GetFirstDayOfWeek(late, "someday"));
}

TEST(Leaderboard, TwoPlayersUploadsMeetInTheWeeksNodeAndRankByPoints) {
    platform::ServerProcess store;
    std::string error;
    auto data = servicestest::FreshProfile();
    ASSERT_TRUE(store.Start("bladefin-store", {"--data", data.string()}, 10, error)) << error;
    platform::Settings settings = servicestest::QuickAds();
    // The address can be built only now, because the port is read from the running store.
    settings.storeUrl = "http://127.0.0.1:" + std::to_string(store.Port());
    // Each call builds a World of its own and drops it on return, so the two players have nothing
    // in common but the store. The list and the rank are therefore handed back by value.
    auto upload = [&](const std::string& uid, float best) {
        World w(settings, savetest::Utc(2026, 12, 29, 10));
        w.users->SetUserID(uid, "Player " + uid);
        // Must be the week of the World's clock, here 53. With another week stored, the upload
        // would first start a new week and set the score to 0.
        EditDocument(*w.users).weekCurrentEndless = DateTimeUtil::WeekOfYear(savetest::Utc(2026, 12, 29, 10));
        EditDocument(*w.users).pointHighestEndless = best;
        auto* board = w.engine->CreateObject("LeaderboardManager")->AddComponent<LeaderboardManager>();
        board->UploadMyPoint();
        EXPECT_TRUE(RunOnline(w, [&] { return board->UploadStatus == LeaderboardManager::UploadUserDataStatus::success; }, 20));
        board->RefreshPlayerList();
        // Waits for records as well as for the flag, since the flag being down would also fit a
        // read that brought nothing.
        EXPECT_TRUE(RunOnline(w, [&] { return !board->IsLoadingDatabase && !board->listUserPoints.empty(); }, 20));
        return std::make_pair(board->GetAllUsersData(), board->GetMyUserRanking());
    };
    auto [first, firstRank] = upload("aaaa1111", 500);
    ASSERT_EQ(first.size(), 1u);
    // Ranks count from 0, so a player alone on the board has rank 0.
    EXPECT_EQ(firstRank, 0);
    auto [both, secondRank] = upload("bbbb2222", 900);
    ASSERT_EQ(both.size(), 2u);
    // The second player arrives later but has 900 against 500, so the list is ordered by points
    // and not by time of upload.
    EXPECT_EQ(both[0].UID, "bbbb2222");
    EXPECT_EQ(both[1].Point, 500);
    EXPECT_EQ(secondRank, 0);
    // The store is stopped before its data directory is deleted, so the process no longer works in
    // it.
    EXPECT_EQ(store.Stop(), 0);
    std::filesystem::remove_all(data);
}

TEST(Leaderboard, ANewWeekStartsBeforeTheUploadSoLastWeeksBestStaysThere) {
    World w(servicestest::QuickAds(), savetest::Utc(2026, 12, 29, 10));  // week 53
    // The document still belongs to week 52 while the clock is in week 53, so its 800 points were
    // earned in the week before.
    EditDocument(*w.users).weekCurrentEndless = 52;
    EditDocument(*w.users).pointHighestEndless = 800;
    auto* board = w.engine->CreateObject("LeaderboardManager")->AddComponent<LeaderboardManager>();
    board->UploadMyPoint();
    // No frame runs between the call and these checks: the node name, the zeroed score and the new
    // week number are in place when UploadMyPoint returns.
    EXPECT_EQ(board->NodeName(), "leaderboard_week__53_2026");
    EXPECT_EQ(board->LocalUserData.Point, 0);
    EXPECT_EQ(w.users->userData->weekCurrentEndless, 53);
    EXPECT_EQ(w.users->userData->pointHighestEndless, 0.0f);
}

// A store that answers garbage, refuses, or keeps a node that is no list of
// records: the read fails (the popup says the board is unavailable), the records
// read before stay as they were, and a list with some bad records gives the rest.
TEST(Leaderboard, GarbageFromTheStoreFailsTheReadAndKeepsWhatWasRead) {
    testing_platform::LoopbackServer fake;
    const std::string node = "/nodes/leaderboard_week__53_2026";
    fake.Answer("/nodes/", 404, R"({"error": "not a leaderboard node"})");
    platform::Settings settings = servicestest::QuickAds();
    settings.storeUrl = fake.Url("");
    World w(settings, savetest::Utc(2026, 12, 29, 10));
    w.users->SetUserID("me", "Me");
    auto* board = w.engine->CreateObject("LeaderboardManager")->AddComponent<LeaderboardManager>();
    // Sets the store's reply, starts a read and turns frames until a result appears. The loop ends
    // on any LastRead other than none, so a result left from an earlier read would end it too
    // soon.
    auto read = [&](int status, const std::string& body) {
        fake.Answer(node, status, body);
        board->GetPlayerList();
        bool done = false;
        for (int i = 0; i < 60 * 10 && !done; ++i) {
            // The fake server gets its turn here, in the same loop as the frames; without it the
            // request would stay unanswered.
            fake.Pump();
            w.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            done = !board->IsLoadingDatabase && board->LastRead != LeaderboardManager::ReadResult::none;
        }
        return board->LastRead;
    };
    using R = LeaderboardManager::ReadResult;
    json good = json::array({Record("a", 10), Record("b", 20), json("junk"), json{{"username", "x"}},
                             Record("c", "abc")});
    EXPECT_EQ(read(200, json{{"value", good}, {"version", 3}}.dump()), R::ok);
    // Records a, b and c remain. The bare text and the object without a user id are dropped, while
    // c keeps its place with the lowest possible point.
    EXPECT_EQ(board->listUserPoints.size(), 3u) << "the good records, and the one with an unreadable point";

    json huge = json::array();
    // The <= makes the list one record longer than the limit, the smallest size that is refused.
    for (std::size_t i = 0; i <= LeaderboardManager::kMostChildren; ++i) huge.push_back(Record("h" + std::to_string(i), 1));
    struct Case {
        const char* what;
        int status;
        std::string body;
    };
    for (const Case& c : {Case{"no JSON", 200, "<html>oops"}, Case{"no node", 200, R"({"values": []})"},
                          Case{"a string node", 200, R"({"value": "junk", "version": 1})"},
                          Case{"a number node", 200, R"({"value": 12, "version": 1})"},
                          Case{"a refusal", 503, R"({"error": "the database did not answer"})"},
                          Case{"a huge list", 200, json{{"value", huge}, {"version", 9}}.dump()}}) {
        // Clears the previous result so that the wait inside `read` ends on this case's answer.
        board->LastRead = R::none;
        EXPECT_EQ(read(c.status, c.body), R::failed) << c.what;
        // The three records come from the good read above. Player b stays in front with 20 points,
        // so neither the content nor the order was touched by the failure.
        EXPECT_EQ(board->listUserPoints.size(), 3u) << c.what;
        EXPECT_EQ(board->GetAllUsersData().front().UID, "b") << c.what;
    }
}
