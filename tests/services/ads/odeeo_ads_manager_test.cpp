// The audio icon's counting rule over the facade's interstitial requests.
#include "../services_world.h"

#include "platform/ad_network.h"

#include <gtest/gtest.h>

using servicestest::World;

namespace {

ODEEOAudioAds Audio(int after, int every) {
    ODEEOAudioAds a;
    a.Enable = true;
    a.PlacementId = "123456789";
    a.ShowAfterIS = after;
    a.ShowEveryIS = every;
    return a;
}

// Starts of play with the given request counts; which of them showed the icon.
std::vector<int> Shown(World& w, const std::vector<int>& counts) {
    std::vector<int> shown;
    auto& network = platform::Services::Current().Ads();
    for (int n : counts) {
        w.ads->countAds = n;
        w.audio->ShowIconAd({});
        w.Frames(2);
        if (network.AudioIcon()) {
            shown.push_back(n);
            w.Seconds(16);  // the audio ad ends, the placement loads again
        }
    }
    return shown;
}

}  // namespace

TEST(OdeeoAdsManager, TheIconFollowsTheInterstitialCount) {
    struct Case {
        int after, every;
        std::vector<int> counts, shown;
    };
    const Case cases[] = {
        {1, 2, {0, 1, 1, 2, 3, 4, 5}, {1, 3, 5}},  // at most once per count, from the first request on
        {1, 0, {1, 2, 3}, {}},                     // 0 never passes
        {1, -1, {0, 1, 2, 3}, {1, 2, 3}},          // -1 always passes
        {2, 1, {1, 2, 3}, {2, 3}},
    };
    for (const Case& k : cases) {
        World w;
        w.audio->Initialize(Audio(k.after, k.every));
        w.Seconds(0.5);
        EXPECT_EQ(Shown(w, k.counts), k.shown) << "after " << k.after << ", every " << k.every;
    }
}

TEST(OdeeoAdsManager, NoIconForANoAdsBuyerOrOverAFullScreenAd) {
    World w;
    w.audio->Initialize(Audio(1, -1));
    w.Seconds(0.5);
    w.NoAds(true);
    EXPECT_TRUE(Shown(w, {1}).empty());
    w.NoAds(false);
    w.ads->AdsShowing = true;
    EXPECT_TRUE(Shown(w, {2}).empty());
    w.ads->AdsShowing = false;
    EXPECT_EQ(Shown(w, {3}), (std::vector<int>{3}));
}

TEST(OdeeoAdsManager, AFullScreenAdPausesTheAudioIcon) {
    World w;
    w.StartAds();
    w.audio->Initialize(Audio(0, -1));
    w.Seconds(0.5);
    w.ads->countAds = 1;
    w.audio->ShowIconAd({});
    w.Frames(2);
    auto& network = platform::Services::Current().Ads();
    ASSERT_TRUE(network.AudioIcon());
    w.ads->ShowInterstitialAds("", {});
    EXPECT_TRUE(network.AudioIcon()->paused);
    w.Seconds(3);
    ASSERT_TRUE(network.AudioIcon());
    EXPECT_FALSE(network.AudioIcon()->paused) << "the close resumes it";
}
