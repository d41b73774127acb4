// The analytics facade: routing to outlets, parameters as each outlet receives
// them, events held until the attribution outlet is ready, once-per-install and
// day-0 rules, and the catalogue's rules of names.
#include "../services_world.h"

#include "save/date_text.h"

#include <gtest/gtest.h>

using servicestest::Json;
using servicestest::World;

namespace {

// Sets the first play `days` (with fraction) before now; the day counter reads it
// once, so call it before anything asks for the day.
void FirstPlayedDaysAgo(World& w, double days) {
    auto first = w.date->now - std::chrono::duration_cast<engine::SystemTime::duration>(std::chrono::duration<double>(days * 86400));
    // The counter keeps a date; put the clock's time of day at that date's start plus the fraction.
    auto midnight = DateText::Midnight(first);
    // The clock moves too, so that the distance from midnight is exactly `days`. With 1.5 days and
    // a clock at 3 June 10:00, the first play falls on 1 June 22:00, the stored date is 1 June,
    // and the clock is set to 2 June 12:00.
    PlayerPrefsHelper::SetString("DAY_USER_PLAYED", DateText::FormatDate(midnight));
    w.date->now = midnight + std::chrono::duration_cast<engine::SystemTime::duration>(std::chrono::duration<double>(days * 86400));
}

// Keeps the order of the recorded lines, so a comparison also checks which outlet came first. The
// name must match exactly: an event whose blanks or hyphens are changed for one outlet is not
// found there under its first name.
std::vector<std::string> Outlets(World& w, const std::string& name) {
    std::vector<std::string> out;
    for (auto& j : w.Lines())
        if (j["name"] == name) out.push_back(j["outlet"]);
    return out;
}

}  // namespace

TEST(AnalyticService, EachRoutingValueReachesItsOutletsInOrder) {
    World w;
    // Without this call the attribution outlet's share of the events would be held back, and its
    // name would be absent from the expected lists.
    w.analytics->IsInitAppFlyerSuccess(true);
    struct Case {
        int module;
        std::vector<std::string> outlets;
    };
    // The numbers are cast straight to ANALYTIC_MODULE, so the table pins the numeric values as
    // well as the routes. Several values share a route: 1 and 7, 4 and 20, 12 and 13.
    const Case cases[] = {
        {1, {"ENGINE"}},
        {2, {"FIREBASE"}},
        {3, {"APPSFLYER"}},
        {4, {"ENGINE", "FIREBASE", "APPSFLYER"}},
        {7, {"ENGINE"}},
        {11, {"ENGINE", "FIREBASE"}},
        {12, {"FIREBASE", "APPSFLYER"}},
        {13, {"FIREBASE", "APPSFLYER"}},
        {20, {"ENGINE", "FIREBASE", "APPSFLYER"}},
    };
    for (const Case& k : cases) {
        // A name of its own for each case keeps the lines of earlier cases out of the result,
        // since the World is shared by the whole loop.
        std::string name = "route_" + std::to_string(k.module);
        w.analytics->LogEvent(name, static_cast<ANALYTIC_MODULE>(k.module));
        EXPECT_EQ(Outlets(w, name), k.outlets) << "module " << k.module;
    }
}

TEST(AnalyticService, EachOutletGetsTheParametersInItsOwnForm) {
    World w;
    w.analytics->IsInitAppFlyerSuccess(true);
    w.analytics->LogEvent("no params", ANALYTIC_MODULE::FIREBASE_APPSFLYER);
    EXPECT_TRUE(w.Events("FIREBASE", "no_params")[0]["params"].is_null()) << "blanks become _, and no map stays none";
    // An event without parameters still reaches the attribution outlet with one filler pair, while
    // the Firebase line above has null.
    EXPECT_EQ(w.Events("APPSFLYER", "no params")[0]["params"], Json({{"test", "test"}})) << "the name goes unchanged";

    // The round number becomes part of the event name, and the flag goes out as the text True to
    // both outlets.
    w.analytics->EndlessEndEvent(3, true);
    EXPECT_EQ(w.Events("FIREBASE", "endless_end_round3")[0]["params"], Json({{"isPlayed", "True"}}));
    EXPECT_EQ(w.Events("APPSFLYER", "endless_end_round3")[0]["params"], Json({{"isPlayed", "True"}}));

    // One value of each kind the map can hold here. 1 << 40 does not fit in 32 bits, so it shows
    // that wide integers survive, and 0.5 is exact in binary, so no rounding blurs the comparison.
    w.analytics->LogEvent("typed-event",
                          AnalyticService::EventData{{"count", 7}, {"big", std::int64_t{1} << 40}, {"ratio", 0.5f},
                                                     {"whole", 3.0}, {"on", false}, {"gone", std::nullopt},
                                                     {"who", std::string("a b")}},
                          ANALYTIC_MODULE::ALL);
    // The engine outlet keeps the name and the value types, booleans included, and drops the entry
    // that has no value.
    EXPECT_EQ(w.Events("ENGINE", "typed-event")[0]["params"],
              Json({{"count", 7}, {"big", 1099511627776}, {"ratio", 0.5}, {"whole", 3.0}, {"on", false}, {"who", "a b"}}));
    // Firebase gets numbers as numbers but booleans as text, also loses the empty entry, and has
    // the hyphen in the name turned into an underscore.
    EXPECT_EQ(w.Events("FIREBASE", "typed_event")[0]["params"],
              Json({{"count", 7}, {"big", 1099511627776}, {"ratio", 0.5}, {"whole", 3.0}, {"on", "False"}, {"who", "a b"}}));
    // The attribution outlet gets text throughout: 3.0 is written as 3, and the entry without a
    // value stays as an empty text instead of being dropped.
    EXPECT_EQ(w.Events("APPSFLYER", "typed-event")[0]["params"],
              Json({{"count", "7"}, {"big", "1099511627776"}, {"ratio", "0.5"}, {"whole", "3"}, {"on", "False"},
                    {"gone", ""}, {"who", "a b"}}));

    w.analytics->LogEvent("empty", AnalyticService::EventData{}, ANALYTIC_MODULE::FIREBASE);
    EXPECT_TRUE(w.Events("FIREBASE", "empty")[0]["params"].is_null()) << "an empty map goes as an event without parameters";
}

TEST(AnalyticService, AttributionEventsWaitForTheOutletAndThenGoInOrder) {
    World w;
    w.analytics->LogEvent("early_one", ANALYTIC_MODULE::FIREBASE_APPSFLYER);
    w.analytics->AppsFlyerLogEvent("new_level_2", std::nullopt);
    // Only the attribution half of the event waits; the Firebase half has already gone.
    EXPECT_EQ(Outlets(w, "early_one"), (std::vector<std::string>{"FIREBASE"}));
    EXPECT_TRUE(w.Names("APPSFLYER").empty());
    w.analytics->IsInitAppFlyerSuccess(true);
    w.analytics->LogEvent("late", ANALYTIC_MODULE::APPSFLYER);
    // Events held from both entry points, LogEvent and AppsFlyerLogEvent, share one order and
    // leave ahead of anything logged after the outlet is ready.
    EXPECT_EQ(w.Names("APPSFLYER"), (std::vector<std::string>{"early_one", "new_level_2", "late"}));
}

TEST(AnalyticService, OncePerInstallEventsSendTheirDayZeroTwinOnlyOnDayZero) {
    World w;
    w.analytics->PassTutorial_Step0();
    w.analytics->PassTutorial_Step0();
    w.analytics->DoFirstOpen();
    w.analytics->DoFirstOpen();
    // The day-0 twin goes before the plain event. The first open has a twin but no plain event,
    // and the repeated calls add nothing.
    EXPECT_EQ(w.Names("FIREBASE"), (std::vector<std::string>{"d0_tutorial_step0", "pass_tutorial_step0", "d0_first_open"}));
    EXPECT_EQ(w.Events("FIREBASE", "d0_first_open")[0]["params"], Json({{"deviceType", "Android"}}));
    EXPECT_EQ(PlayerPrefsHelper::GetInt("isFirstOpen"), 1);

    // The tutorial event is expected once more here, so this World must not inherit the once-only
    // mark set through the first one.
    World later;
    FirstPlayedDaysAgo(later, 1.5);
    later.analytics->PassTutorial_Step0();
    // At 1.5 days the day number is 1, so the twin is left out and the plain event still goes.
    EXPECT_EQ(later.Names("FIREBASE"), (std::vector<std::string>{"pass_tutorial_step0"}));
}

TEST(AnalyticService, NamesFollowTheCataloguesRules) {
    struct Case {
        double days;
        std::vector<std::string> removeAds;
    };
    // The values sit on both sides of the limits. The fraction is dropped, so 3.9 is still day 3
    // and 9.99 still day 9, while 10.0 opens the last group.
    for (const Case& k : {Case{3.9, {"remove_ad_d3"}}, Case{4.0, {"remove_ad_d4_d9"}}, Case{9.99, {"remove_ad_d4_d9"}},
                          Case{10.0, {"remove_ad_more_than_d9"}}}) {
        // The day counter reads the first play once, so a World that had already asked for the day
        // could not serve the next case.
        World w;
        FirstPlayedDaysAgo(w, k.days);
        w.analytics->RemoveAdsDay();
        EXPECT_EQ(w.Names("FIREBASE"), k.removeAds) << k.days << " days";
    }

    World w;
    FirstPlayedDaysAgo(w, 2.5);
    w.analytics->UnlockMapEvent("atlantic");
    w.analytics->UnlockMapEvent("ruins");
    // One unlock gives two events: the first carries the day as a parameter, the second carries it
    // in its name. The 2.5 days count as day 2 in both, and the second map gives no event.
    EXPECT_EQ(w.Names("FIREBASE"), (std::vector<std::string>{"Unlock_map_atlantic", "unlock_map_atlantic_d2"}));
    EXPECT_EQ(w.Events("FIREBASE", "Unlock_map_atlantic")[0]["params"], Json({{"day", 2.0}}));

    // Of these three calls only the one with type 1 sends an event; types 3 and 0 leave no line in
    // the list below.
    w.analytics->UnlockVideoAds(1, std::string("katana"), 2, 5);
    w.analytics->UnlockVideoAds(3, std::string("katana"), 2, 5);
    w.analytics->UnlockVideoAds(0, std::nullopt, 2, 5);
    // A dotted product id is cut down to the part after its last dot, and an id without dots is
    // used whole.
    w.analytics->BuyPack_("com.velmor.diamondsmall");
    w.analytics->BuyPack_("starter");
    w.analytics->LuckyDrawItemValue(3, "coin");
    w.analytics->SkipMiniGame("minigame2");
    auto names = w.Names("FIREBASE");
    // Skips the two map events sent earlier in this World, so the calls above must keep their
    // order for the offset of 2 to hold.
    EXPECT_EQ(std::vector<std::string>(names.begin() + 2, names.end()),
              (std::vector<std::string>{"Unlock_Ads(2/5)blade_katana", "buy_pack_diamondsmall", "buy_pack_starter",
                                        "luckydraw_watch_x_3_Item_coin", "minigame2_Skip"}));
}
