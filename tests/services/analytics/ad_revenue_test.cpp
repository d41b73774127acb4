// Paid impressions: the revenue record, the realtime events and the threshold
// event by amount and by days.
#include "../services_world.h"

#include "save/date_text.h"

#include <gtest/gtest.h>

using servicestest::Json;
using servicestest::World;

namespace {

// Drives the analytics facade with made-up paid impressions and checks what reaches the outlets
// and the stored preferences. The impressions differ only in revenue, and the ad type goes to
// SendEvent as a separate text, which also names the pending sum and the stamp in
// PlayerPrefsHelper. The remote limits are set on the World before the first send, and the clock
// is moved by hand between sends. The threshold event carries the sum gathered so far, so its
// value tells which impressions were counted together.
ImpressionData Impression(double revenue) {
    ImpressionData d;
    d.CountryCode = "VN";
    d.AdPlatform = "HouseMediation";
    d.NetworkName = "House";
    d.AdUnitIdentifier = "unit";
    d.Placement = "Revive";
    d.Revenue = revenue;
    d.AdFormat = "interstitial";
    return d;
}

double ThresholdValue(World& w, std::size_t i) {
    return w.Events("FIREBASE", "ad_impression_threshold").at(i)["params"]["value"].get<double>();
}

}  // namespace

TEST(AdRevenue, ImpressionsAddUpToTheThresholdAndEachTypeCountsApart) {
    World w;
    w.remote.min_value_revenue = 1;
    w.analytics->IsInitAppFlyerSuccess(true);
    // The limit is 1, so the sum runs 0.4, 0.8, 1.2 and the third impression sends the event. The
    // rewarded one keeps a sum of its own at 0.4 and sends none.
    for (int i = 0; i < 3; ++i) w.analytics->SendEvent(Impression(0.4), "interstitial");
    w.analytics->SendEvent(Impression(0.4), "video_rewarded");

    auto thresholds = w.Events("FIREBASE", "ad_impression_threshold");
    ASSERT_EQ(thresholds.size(), 1u) << "the first two only add to the pending sum";
    EXPECT_NEAR(ThresholdValue(w, 0), 1.2, 1e-6);
    EXPECT_EQ(w.Events("FIREBASE", "ad_impression").size(), 4u);
    EXPECT_EQ(w.Events("FIREBASE", "ad_impression_revenue").size(), 4u);
    EXPECT_EQ(w.Events("FIREBASE", "ad_impression")[0]["params"],
              Json({{"ad_platform", "HouseMediation"}, {"ad_source", "House"}, {"ad_unit_name", "unit"},
                    {"currency", "USD"}, {"value", 0.4}, {"placement", "Revive"}, {"country_code", "VN"},
                    {"ad_format", "interstitial"}}));
    // Sending the threshold event empties the pending sum of that type alone.
    EXPECT_EQ(PlayerPrefsHelper::GetFloat("revenueAdinterstitial"), 0.0f);
    EXPECT_NEAR(PlayerPrefsHelper::GetFloat("revenueAdvideo_rewarded"), 0.4f, 1e-6);
    EXPECT_EQ(w.Events("APPSFLYER", "ad_revenue").size(), 4u) << "the attribution record of every impression";
}

TEST(AdRevenue, ThePeriodCountsFromTheStampsMidnight) {
    World w(servicestest::QuickAds(), savetest::Utc(2026, 6, 1, 22));
    w.remote.min_value_revenue = 1;
    w.remote.config_max_day_send_revenue = 10;
    w.analytics->SendEvent(Impression(1.5), "interstitial");  // by amount: writes the first stamp
    ASSERT_EQ(w.Events("FIREBASE", "ad_impression_threshold").size(), 1u);

    w.date->now = savetest::Utc(2026, 6, 10, 23);
    w.analytics->SendEvent(Impression(0.1), "interstitial");
    EXPECT_EQ(w.Events("FIREBASE", "ad_impression_threshold").size(), 1u) << "day D + 9 only adds";
    // The stamp was written on 1 June at 22:00. Ten days from that hour would end on 11 June at
    // 22:00, so an event at 00:00 shows that the count starts at the stamp's midnight.
    w.date->now = savetest::Utc(2026, 6, 11, 0);
    w.analytics->SendEvent(Impression(0.1), "interstitial");
    ASSERT_EQ(w.Events("FIREBASE", "ad_impression_threshold").size(), 2u) << "from midnight of D + 10, any amount";
    // The 0.1 held back on 10 June and the 0.1 sent now.
    EXPECT_NEAR(ThresholdValue(w, 1), 0.2, 1e-6);

    PlayerPrefsHelper::SetString("time_login_check_rev" + std::string("interstitial"), "not a date");
    w.analytics->SendEvent(Impression(0.1), "interstitial");
    EXPECT_EQ(w.Events("FIREBASE", "ad_impression_threshold").size(), 3u) << "an unreadable stamp counts as passed";
    // The send also replaced the bad text with a date that reads, so the next period has a start
    // again.
    EXPECT_TRUE(DateText::ParseDateTime(PlayerPrefsHelper::GetString("time_login_check_revinterstitial")).has_value());
}
