// The medium rectangle: it is made once, and each toggle flips it without
// touching the banners' shared flag.
#include "../services_world.h"

#include "platform/ad_network.h"
#include "platform/services.h"

#include <gtest/gtest.h>

using servicestest::World;

namespace {

// Returns a copy of the view as it is now, or nothing if the unit has not been made. Each check
// has to call it again, since an earlier copy would not show a later toggle.
std::optional<platform::BannerView> MRec(World& w) {
    for (const auto& b : platform::Services::Current().Ads().Banners())
        if (b.unit == w.wrapper->MRecAdUnitId) return b;
    return std::nullopt;
}

}  // namespace

TEST(AdsMAXHelper, TheMRecTogglesOnItsOwnFlag) {
    World w;
    w.StartAds();
    w.wrapper->InitializeMRecAds();
    w.wrapper->InitializeMRecAds();
    w.Seconds(0.5);
    ASSERT_TRUE(MRec(w));
    EXPECT_TRUE(MRec(w)->loaded);
    EXPECT_FALSE(MRec(w)->visible);
    EXPECT_EQ(w.log.CountStartingWith("MRec ad loaded"), 1) << "made and subscribed once";

    // The first toggle shows the rectangle and the second hides it; the flag and the network's own
    // view must agree after both.
    w.wrapper->ToggleMRecVisibility();
    EXPECT_TRUE(w.wrapper->isMRecShowing);
    EXPECT_TRUE(MRec(w)->visible);
    EXPECT_FALSE(w.wrapper->isBannerShowing);
    w.wrapper->ToggleMRecVisibility();
    EXPECT_FALSE(w.wrapper->isMRecShowing);
    EXPECT_FALSE(MRec(w)->visible);
}
