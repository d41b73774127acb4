// The smaller events' seasons: a window of the year's days, both ends in, over the
// new year too; an empty or unreadable window is off; the moon festival also waits
// for its road level unless in review; the event roads listed once each, in order,
// and only while in season.
#include "data/firebase_config.h"
#include "progression/event_season.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace {

// Builds noon UTC on the given day. The tm fields count years from 1900 and months from 0, and
// timegm reads them as UTC, so the machine's time zone has no say in the result.
engine::SystemTime Day(int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    return std::chrono::system_clock::from_time_t(timegm(&tm));
}

}  // namespace

TEST(EventSeason, WindowsOfTheYear) {
    // A start later than the end means that the window runs over the new year: 12-01 to 01-10
    // holds 12-31 and 01-10 but not 01-11 or 11-30. Dates need two digits and a real month, so 9-1
    // switches the window off although 9-20 would lie inside it, and so does a missing end.
    struct Case {
        const char *start, *end;
        int month, day;
        bool in;
    } cases[] = {
        {"09-01", "10-15", 9, 1, true},   {"09-01", "10-15", 10, 15, true}, {"09-01", "10-15", 8, 31, false},
        {"09-01", "10-15", 10, 16, false}, {"12-01", "01-10", 12, 31, true}, {"12-01", "01-10", 1, 10, true},
        {"12-01", "01-10", 1, 11, false},  {"12-01", "01-10", 11, 30, false}, {"", "", 6, 1, false},
        {"9-1", "10-15", 9, 20, false},    {"13-01", "14-01", 9, 20, false}, {"09-01", "", 9, 20, false},
    };
    // The windows carry no year, so one fixed year serves every case.
    for (const Case& c : cases)
        EXPECT_EQ(EventSeason::InWindow(c.start, c.end, Day(2026, c.month, c.day)), c.in)
            << c.start << ".." << c.end << " on " << c.month << "-" << c.day;
}

TEST(EventSeason, TheMoonFestivalWaitsForItsRoadLevelUnlessInReview) {
    FirebaseConfig remote;
    remote.MidAutumnConfig = MidAutumnConfig{false, 4, "09-01", "10-15"};
    const auto inSeason = Day(2026, 9, 20), after = Day(2026, 11, 2);
    EXPECT_FALSE(EventSeason::MidAutumnOn(remote, inSeason, 3));
    EXPECT_TRUE(EventSeason::MidAutumnOn(remote, inSeason, 4));
    EXPECT_FALSE(EventSeason::MidAutumnOn(remote, after, 10));
    // Review lifts both conditions at once: the day is past the window and level 1 is below the
    // required 4.
    remote.MidAutumnConfig->IsReview = true;
    EXPECT_TRUE(EventSeason::MidAutumnOn(remote, after, 1));
    remote.MidAutumnConfig.reset();
    EXPECT_FALSE(EventSeason::MidAutumnOn(remote, inSeason, 10)) << "a remote null turns it off";
}

TEST(EventSeason, TheSmallerEventsAreOffWithoutTheirRecords) {
    FirebaseConfig remote;
    const auto day = Day(2026, 12, 10);
    EXPECT_FALSE(EventSeason::ChristmasTrackOn(remote, day));
    EXPECT_FALSE(EventSeason::LuckyDrawOn(remote, day));
    EXPECT_FALSE(EventSeason::WaitingItemsOn(remote, day));
    // The chosen day lies inside both windows, so only the pace of 0 can be what keeps the lucky
    // draw off.
    remote.ChristmasEventConfig = ChristmasEventConfig{"12-01", "01-10"};
    remote.LuckyDrawConfig = LuckyDrawConfig{"12-01", "12-31", 0};
    EXPECT_TRUE(EventSeason::ChristmasTrackOn(remote, day));
    EXPECT_FALSE(EventSeason::LuckyDrawOn(remote, day)) << "a pace of 0 matches never draws";
}

TEST(EventSeason, EventRoadsListedOnceInOrderWhileInSeason) {
    FirebaseConfig remote;
    // Both Christmax windows hold 10 December, yet the road may appear only once. The Halloweeen
    // window holds that day too and its road is not in the expected list, so an open window alone
    // does not get an entry listed.
    remote.EventRoads = {{"Christmax", "12-01", "01-10"}, {"Halloweeen", "10-01", "12-31"}, {"Christmax", "12-05", "12-20"}};
    EXPECT_EQ(EventSeason::ActiveEventRoads(remote, Day(2026, 12, 10)), std::vector<MapEvent>{MapEvent::Christmax});
    EXPECT_TRUE(EventSeason::ActiveEventRoads(remote, Day(2026, 6, 1)).empty());
}
