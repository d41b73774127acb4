// The older ad service's handlers: each passes the outcome to its waiting slot once
// and clears it, except the interstitial's close, which keeps its slot.
#include "services_world.h"

#include "services/ads_service.h"

#include <gtest/gtest.h>

using servicestest::World;

TEST(AdsService, HandlersCallTheirSlotOnceExceptTheInterstitialClose) {
    World w;
    auto* ads = w.engine->CreateObject("AdsService")->AddComponent<AdsService>();
    int watched = 0, failed = 0, closed = 0, success = 0, interstitialFailed = 0;
    // Each slot counts its own calls, so an event passed to the wrong slot would show in two
    // totals.
    ads->onRewardedWatched = engine::Callback<>(ads, [&] { ++watched; });
    ads->onRewardedFailed = engine::Callback<>(ads, [&] { ++failed; });
    ads->onRewardedClosed = engine::Callback<>(ads, [&] { ++closed; });
    ads->onInterstitalSuccessCallback = engine::Callback<>(ads, [&] { ++success; });
    ads->onInterstitalFailCallback = engine::Callback<>(ads, [&] { ++interstitialFailed; });

    // The second round repeats every event. Slots cleared in the first round stay at 1, while the
    // interstitial's success slot, called by OnAdClosed, reaches 2.
    for (int i = 0; i < 2; ++i) {
        ads->VideoAdRewardedEvent("home", "coin", 1.0f);
        ads->VideoAdShowFailedEvent("no fill");
        ads->VideoAdsClosedEvent();
        ads->OnAdShowFailed("no fill");
        ads->OnAdClosed();
    }
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(interstitialFailed, 1);
    EXPECT_EQ(success, 2) << "the close keeps its slot";
    EXPECT_FALSE(ads->onRewardedWatched);
    EXPECT_TRUE(ads->onInterstitalSuccessCallback);
    // In the second round four of the five handlers find their slot empty, and that must pass
    // without raising a fault.
    EXPECT_EQ(engine::Faults::Count(), 0);
}
