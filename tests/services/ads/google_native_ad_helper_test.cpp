// A native ad block: it waits for the network, fills itself once an ad is in,
// tells its view, retries failed loads with a growing delay and refreshes an ad
// that has grown old.
#include "../services_world.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"
#include "platform/ad_network.h"
#include "services/ads/google_native_ad_helper.h"
#include "engine/scene/component_registry.h"
#include "services/service_registration.h"

#include <gtest/gtest.h>

using servicestest::QuickAds;
using servicestest::World;

namespace {

GoogleNativeAdHelper* Block(World& w) {
    // The template names service components, so their classes have to be registered before it is
    // instantiated.
    RegisterServiceClasses(engine::ComponentRegistry::Get());
    w.engine->SetContentDir(BLADEFIN_CONTENT_DIR);
    auto& library = engine::UiSystem::Get(*w.engine).Library();
    library.SetCheckPictures(false);  // no renderer here
    engine::Object* block = library.InstantiateTemplate("NativeAdBlock", nullptr);
    // Every library error becomes a test failure, even when a block still comes out. A missing
    // template or component gives null, which the callers check first.
    for (auto& e : library.LastErrors()) ADD_FAILURE() << e;
    return block ? block->GetComponent<GoogleNativeAdHelper>() : nullptr;
}

// refresh is the age in seconds at which a shown ad is replaced.
GoogleAdsConfig Native(int refresh) {
    GoogleAdsConfig c;
    c.EnableNativeAds = true;
    c.NativeAdsId = "house-pub-1:native";
    c.NativeAdsRefresh = refresh;
    return c;
}

}  // namespace

TEST(GoogleNativeAdHelper, FillsItselfOnceAnAdIsInAndRefreshesItWhenOld) {
    World w;
    GoogleNativeAdHelper* block = Block(w);
    ASSERT_NE(block, nullptr);
    int told = 0;
    // Registered before there is any ad, so this callback has to wait and is called when the ad
    // fills the block.
    block->CheckNativeAdLoaded([&] { ++told; });
    w.Seconds(1);
    EXPECT_FALSE(block->isLoading) << "nothing is asked before the network is up";
    EXPECT_TRUE(block->adLoading->GetObject().ActiveSelf());

    w.google->Init(Native(20));
    ASSERT_TRUE(w.RunUntil([&] { return told == 1; }, 1));
    EXPECT_FALSE(block->adLoading->GetObject().ActiveSelf());
    EXPECT_TRUE(block->adIcon->GetObject().ActiveSelf());
    EXPECT_EQ(block->adHeadline->Key().rfind("ID_AD_TIP_", 0), 0u);
    EXPECT_EQ(block->adAdvertiser->Text(), "Bladefin");
    EXPECT_TRUE(block->Root->ActiveSelf());
    int atOnce = 0;
    // No time runs between this call and its check, so the answer must come from within the call
    // itself.
    block->CheckNativeAdLoaded([&] { ++atOnce; });
    EXPECT_EQ(atOnce, 1) << "a block that holds an ad answers at once";
    EXPECT_EQ(w.Events("FIREBASE", "af_native_displayed").size(), 1u);

    // The ad is just under twenty seconds old here, so there is still one display event; the next
    // 1.5 seconds take it past the limit.
    w.Seconds(19);
    EXPECT_EQ(w.Events("FIREBASE", "af_native_displayed").size(), 1u);
    w.Seconds(1.5);
    EXPECT_EQ(w.Events("FIREBASE", "af_native_displayed").size(), 2u) << "replaced once twenty seconds old";
}

TEST(GoogleNativeAdHelper, FailedFirstLoadsRetryAfterTwoFourAndEightSeconds) {
    World w(QuickAds("none"));
    GoogleNativeAdHelper* block = Block(w);
    ASSERT_NE(block, nullptr);
    std::vector<double> failures;
    engine::Tracked owner;
    // Subscribed before Init, so the first failure is caught too; the gaps are measured from it.
    platform::Services::Current().Ads().On(platform::AdFormat::Native).loadFailed.Add(
        &owner, [&](const platform::AdInfo&, platform::AdError) { failures.push_back(w.engine->Time().time); });
    w.google->Init(Native(20));
    // With about 0.1 seconds per load answer, the failures come at roughly 0, 2.1, 6.2 and 14.3
    // seconds after the first, so 15 seconds hold at least four.
    w.Seconds(2 + 4 + 8 + 1);
    ASSERT_GE(failures.size(), 4u);
    EXPECT_NEAR(failures[1] - failures[0], 2.1, 0.05) << "the delay, then the load's own answer";
    EXPECT_NEAR(failures[2] - failures[1], 4.1, 0.05);
    EXPECT_NEAR(failures[3] - failures[2], 8.1, 0.05);
    // The count goes up with each failure and nothing resets it here, as no load succeeds.
    EXPECT_EQ(block->retryAttempt, static_cast<int>(failures.size()));
}
