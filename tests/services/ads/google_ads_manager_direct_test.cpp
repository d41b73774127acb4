// The network's own full-screen path: loads walk the unit lists in turn, a closed
// ad reports and loads the next, and shows that cannot happen only say so.
#include "../services_world.h"

#include "platform/ad_network.h"
#include "platform/services.h"

#include <gtest/gtest.h>

using servicestest::World;

TEST(GoogleAdsManager, DirectInterstitialsTakeTheUnitsInTurnAndReport) {
    World w;
    w.StartAds();
    engine::Tracked owner;
    std::vector<std::string> seen;
    w.google->OnInterstitalAdOpeningEvent.Add(&owner, [&] { seen.push_back("open"); });
    w.google->OnInterstitalAdClosedEvent.Add(&owner, [&] { seen.push_back("close"); });
    w.google->OnInterstitalUserPaidRewardEvent.Add(&owner, [&](const ImpressionData& d) {
        seen.push_back("paid:" + d.AdFormat + ":" + d.CountryCode);
    });

    // Nothing has been requested on this path yet, so the show has no ad to open and only writes a
    // log line.
    w.google->ShowInterstitialAd();
    EXPECT_EQ(w.log.CountStartingWith("Interstitial ad is not ready yet."), 1);

    // A copy, because the manager's own list is emptied further down while these ids are still
    // needed for comparison.
    const auto ids = w.google->InterstitialIds;
    w.google->RequestAndLoadInterstitialAd();
    // The unit is taken at the request, before the load has answered.
    EXPECT_EQ(w.google->interstitialAd, ids[0]);
    ASSERT_TRUE(w.RunUntil([&] { return w.google->IsInterstitialAdReady(); }, 1));
    w.google->ShowInterstitialAd();
    ASSERT_TRUE(w.RunUntil([&] { return !seen.empty() && seen.back() == "close"; }, 4));
    EXPECT_EQ(seen, (std::vector<std::string>{"open", "paid:Interstitial:USD", "close"}));
    EXPECT_EQ(w.google->interstitialAd, ids[1]) << "a close loads the next unit";

    // The close has already moved on to ids[1]. With three units in the list, these two requests
    // take ids[2] and then wrap round to ids[0]; neither waits for a load to finish.
    w.google->RequestAndLoadInterstitialAd();
    w.google->RequestAndLoadInterstitialAd();
    EXPECT_EQ(w.google->interstitialAd, ids[0]) << "back to the first after the last";

    // With no units to choose from, the request returns early and leaves the current unit as it
    // was.
    w.google->InterstitialIds.clear();
    w.google->RequestAndLoadInterstitialAd();
    EXPECT_EQ(w.google->interstitialAd, ids[0]) << "an empty list loads nothing";
}

TEST(GoogleAdsManager, DirectRewardedVideosOnlyLogTheReward) {
    World w;
    w.StartAds();
    w.google->RequestAndLoadRewardedAd();
    // A show needs a loaded ad, so the test waits for the load before asking.
    ASSERT_TRUE(w.RunUntil([&] { return w.google->IsRewardedAdReady(); }, 1));
    w.google->ShowRewardedAd();
    // The log line is the only trace of the reward on this path; no caller is waiting for an
    // answer.
    ASSERT_TRUE(w.RunUntil([&] { return w.log.CountStartingWith("ShowRewardedAd:: Reward : 1") == 1; }, 4));
    ASSERT_TRUE(w.RunUntil([&] { return w.google->rewardedAd == w.google->RewardIds[1]; }, 2)) << "a close loads the next unit";
}

TEST(GoogleAdsManager, TheTestBannerAndTheInspectorReportTheirOutcome) {
    World w;
    w.StartAds();
    w.google->RequestBannerAd(platform::BannerPosition::Top);
    ASSERT_TRUE(w.RunUntil([&] { return w.log.CountStartingWith("Banner ad loaded.") == 1; }, 1));
    auto banners = platform::Services::Current().Ads().Banners();
    // Other banners may exist beside the test one, so the check is for one fewer than before and
    // not for an empty list.
    size_t before = banners.size();
    w.google->DestroyBannerAd();
    EXPECT_EQ(platform::Services::Current().Ads().Banners().size(), before - 1);

    // The first line is logged within the call, while the error comes back later, so only the
    // second is waited for.
    w.google->OpenAdInspector();
    EXPECT_EQ(w.log.CountStartingWith("Open ad Inspector."), 1);
    ASSERT_TRUE(w.RunUntil([&] { return w.log.CountStartingWith("ad Inspector failed to open with error: NotSupported") == 1; }, 1));
}

TEST(GoogleAdsManager, TheManagersOwnNativeAdKeepsItsIconAndHeadline) {
    World w;
    w.StartAds();
    GoogleAdsConfig c;
    c.NativeAdsId = "house-pub-2026:42";
    // The config is set directly, without Init, so nothing is loaded until RequestNativeAd is
    // called.
    w.google->config = c;
    EXPECT_FALSE(w.google->IsNativeAdLoaded());
    w.google->RequestNativeAd();
    ASSERT_TRUE(w.RunUntil([&] { return w.google->IsNativeAdLoaded(); }, 1));
    // The colon in the configured id becomes a slash in the unit: "house-pub-2026:42" is requested
    // as "house-pub-2026/42".
    EXPECT_EQ(w.google->nativeAd->unit, "house-pub-2026/42");
    EXPECT_EQ(w.google->NativeAdTexture2D(), "ads/native_icon");
    // The headline is a text key whose ending may vary, so only its prefix is checked.
    EXPECT_EQ(w.google->NativeAdHeadline().rfind("ID_AD_TIP_", 0), 0u);
}
