// The ad accounts' keys and unit ids come from the profile's settings, with the
// shipped values as defaults.
#include "../services_world.h"

#include "platform/ad_network.h"

#include <gtest/gtest.h>

#include <cctype>

using servicestest::World;

TEST(AdKeys, TheWrapperUsesTheUnitsOfTheSettings) {
    {
        World w;
        w.StartAds();
        // Without settings only the shape of the defaults is checked: the key's length, and for
        // each unit 16 hexadecimal digits.
        EXPECT_EQ(w.wrapper->SdkKey.size(), 86u);
        for (const std::string* unit : {&w.wrapper->InterstitialAdUnitId, &w.wrapper->RewardedAdUnitId,
                                        &w.wrapper->BannerAdUnitId, &w.wrapper->BannerAdUnitIdWithoutAdaptive}) {
            EXPECT_EQ(unit->size(), 16u);
            EXPECT_TRUE(std::all_of(unit->begin(), unit->end(), [](char c) { return std::isxdigit(c); })) << *unit;
        }
        EXPECT_EQ(w.wrapper->MRecAdUnitId, "ENTER_MREC_AD_UNIT_ID_HERE");
    }
    platform::Settings s = platform::Settings::Parse(
        R"({"ads": "fill", "adLoadSeconds": 0.1, "adShowSeconds": 1, "adInterstitialUnit": "00000000000000aa",
            "adRewardedUnit": "00000000000000bb", "adBannerUnit": "00000000000000cc"})",
        "test settings");
    World w(s);
    w.analytics->IsInitAppFlyerSuccess(true);
    w.StartAds();
    auto& network = platform::Services::Current().Ads();
    // Readiness is asked under the ids from the settings, so a wrapper that had loaded its
    // defaults would fail here.
    EXPECT_TRUE(network.IsReady(platform::AdFormat::Interstitial, "00000000000000aa"));
    EXPECT_TRUE(network.IsReady(platform::AdFormat::Rewarded, "00000000000000bb"));
    w.ads->ShowInterstitialAds("", {});
    // Two seconds outlast the 0.1 second load and the one second show, so the revenue event has
    // been written by the time it is read.
    w.Seconds(2);
    auto revenue = w.Events("APPSFLYER", "ad_revenue");
    ASSERT_EQ(revenue.size(), 1u);
    // The unit reported with the revenue must be the one from the settings, which ties the
    // analytics line to the ad that was shown.
    EXPECT_EQ(revenue[0]["params"]["ad_unit"], "00000000000000aa");
    EXPECT_EQ(revenue[0]["params"]["ad_type"], "interstitial");
    w.ads->ShowBannerAds();
    ASSERT_EQ(network.Banners().size(), 1u);
    EXPECT_EQ(network.Banners()[0].unit, "00000000000000cc");
}
