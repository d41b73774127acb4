// The Christmas pass's season: read from the remote record, the shipped defaults'
// window over the new year, and a clock moved by days.
#include "data/firebase_config.h"
#include "data/firebase_manager.h"
#include "data/fish_data_config.h"
#include "data/xmas_season.h"
#include "data_fixture.h"
#include "engine/serial/record_json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

engine::SystemTime Day(int y, unsigned m, unsigned d, int hour = 12) {
    auto day = std::chrono::sys_days{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
    return std::chrono::time_point_cast<engine::SystemTime::duration>(day + std::chrono::hours{hour});
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace

TEST(XmasSeason, AWindowOverTheNewYearHoldsItsDaysAndNoOthers) {
    XmasConfig c;
    c.SeasonStart = "12-01";
    c.SeasonEnd = "01-15";
    struct Case {
        engine::SystemTime when;
        bool on;
    };
    for (const Case& k : {Case{Day(2026, 11, 30, 23), false}, Case{Day(2026, 12, 1, 0), true}, Case{Day(2026, 12, 25), true},
                          Case{Day(2027, 1, 15, 23), true}, Case{Day(2027, 1, 16, 0), false}, Case{Day(2026, 6, 1), false}})
        EXPECT_EQ(xmas_season::InSeason(c, k.when), k.on);
    // A window inside one year.
    c.SeasonStart = "03-10";
    c.SeasonEnd = "03-12";
    EXPECT_FALSE(xmas_season::InSeason(c, Day(2026, 3, 9)));
    EXPECT_TRUE(xmas_season::InSeason(c, Day(2026, 3, 12)));
    EXPECT_FALSE(xmas_season::InSeason(c, Day(2026, 3, 13)));
    // Without ends the pass is on all year; an end that is not a day keeps it off.
    EXPECT_TRUE(xmas_season::InSeason(XmasConfig{}, Day(2026, 7, 4)));
    for (const char* bad : {"13-01", "12-32", "02-30", "1201", "12/01", "ab-cd"}) {
        c.SeasonStart = "12-01";
        c.SeasonEnd = bad;
        EXPECT_FALSE(xmas_season::InSeason(c, Day(2026, 12, 20))) << bad;
    }
}

TEST(XmasSeason, FedFromTheRoadStepTheRecordNamesOrWhileReviewing) {
    FirebaseConfig remote;
    remote.XmasConfig = XmasConfig{false, 4, "", ""};
    EXPECT_FALSE(xmas_season::IsFed(remote, Day(2026, 12, 20), 2));
    EXPECT_TRUE(xmas_season::IsFed(remote, Day(2026, 12, 20), 3));
    remote.XmasConfig->IsReview = true;
    EXPECT_TRUE(xmas_season::IsFed(remote, Day(2026, 12, 20), 0));
    // A remote null switches the pass off.
    remote.XmasConfig.reset();
    EXPECT_FALSE(xmas_season::IsOn(remote, Day(2026, 12, 20)));
    // A profile's remote record without a season has the pass on all year.
    FirebaseConfig profile = FirebaseManager::ParseConfigText<FirebaseConfig>(R"({"XmasConfig":{"IsReview":false,"levelShow":2}})");
    ASSERT_TRUE(profile.XmasConfig);
    EXPECT_TRUE(xmas_season::IsFed(profile, Day(2026, 6, 1), 1));
}

TEST(XmasSeason, TheShippedDefaultsHaveThePassOnForChristmasOnly) {
    FirebaseConfig shipped =
        FirebaseManager::ParseConfigText<FirebaseConfig>(ReadText(testing_data::ContentDir() + "/configs/firebaseconfig.json"));
    ASSERT_TRUE(shipped.XmasConfig);
    EXPECT_EQ(shipped.XmasConfig->levelShow, 4);
    EXPECT_TRUE(xmas_season::IsOn(shipped, Day(2026, 12, 24)));
    EXPECT_TRUE(xmas_season::IsOn(shipped, Day(2027, 1, 2)));
    EXPECT_FALSE(xmas_season::IsOn(shipped, Day(2026, 6, 1)));
}

// The shipped pass: a premium and a free row for each of the 31 levels, running
// totals that grow to 3100 with the last step 250, slider places ending at 30.5,
// every id once (claims are stored by id), and the kinds the pass needs.
TEST(XmasSeason, TheShippedPassRowsMakeA31LevelTrack) {
    FishDataConfig fish;
    ASSERT_TRUE(engine::serial::ReadOver(ReadText(testing_data::ContentDir() + "/tables/fish_data_config.json"), fish));
    std::map<int, int> premium, free;
    std::set<std::string> ids;
    int last = 0;
    bool stocking = false, buff = false;
    for (const XmasEventItemData& row : fish.XmasItemDatas) {
        const XmasEventRequire& r = row.requireUnlock;
        EXPECT_TRUE(ids.insert(row.Id).second) << row.Id;
        EXPECT_GT(r.fragmentNextUnlock, 0) << row.Id;
        EXPECT_NE(r.ItemType, ItemType::Map) << "a map cell grants nothing";
        stocking = stocking || (r.ItemType == ItemType::Stocking && row.TicketType == XmasItemType::Free);
        buff = buff || r.ItemType == ItemType::Buff;
        if (row.TicketType == XmasItemType::Premium) {
            ++premium[r.level];
            EXPECT_EQ(r.UnlockBy, UnlockType::BuyAPIEvent) << row.Id;
            EXPECT_GT(r.fragmentTotal, last) << row.Id;
            EXPECT_EQ(r.fragmentTotal - last, r.fragmentUnlock) << row.Id;
            EXPECT_FLOAT_EQ(r.valueOwned, static_cast<float>(r.level) - 0.5f) << row.Id;
            last = r.fragmentTotal;
        } else {
            ++free[r.level];
        }
    }
    EXPECT_EQ(premium.size(), 31u);
    EXPECT_EQ(free.size(), 31u);
    EXPECT_EQ(last, 3100);
    EXPECT_EQ(fish.XmasItemDatas.back().requireUnlock.fragmentUnlock, 250);
    EXPECT_TRUE(stocking) << "a free stocking is the way to the discount ticket";
    EXPECT_TRUE(buff);
}
