// The services as the app builds them: from the profile's settings, one at a time.
#include "platform/services.h"

#include "platform/reachability.h"
#include "platform/review.h"
#include "service_rig.h"

#include <gtest/gtest.h>

using namespace testing_platform;

// The settings file is written before Start, because Start builds the services from what the
// profile folder holds at that moment.
TEST(Services, TheProfilesSettingsSwitchTheProviders) {
    ServiceRig rig;
    WriteFile(rig.profile / "settings.json", R"({"network": false, "ads": "none", "store": "accept"})");
    auto& services = rig.Start();
    EXPECT_TRUE(platform::Services::HasCurrent());
    EXPECT_EQ(&platform::Services::Current(), &services);
    EXPECT_FALSE(services.Settings().network);
    EXPECT_FALSE(services.Reachability().IsReachable());
    EXPECT_EQ(services.Settings().ads, "none");
    EXPECT_EQ(services.Settings().store, "accept");
    services.SetReachable(true);
    EXPECT_TRUE(services.Reachability().IsReachable());

    // The review prompt's two steps complete, later.
    Replies<std::string> review(rig);
    // Both steps are asked for in one frame, and neither reply may come inside its own call. A
    // single later frame delivers the two together.
    services.Review().RequestFlow(review.Callback<const std::string&>());
    services.Review().LaunchFlow(review.Callback<const std::string&>());
    EXPECT_EQ(review.Count(), 0u);
    rig.Frame();
    EXPECT_EQ(review.values, (std::vector<std::string>{"", ""}));

    // Only the services go here; the engine lives on and must still run frames without them. The
    // local reference to the services dangles from this point, so nothing below may use it.
    rig.services.reset();
    EXPECT_FALSE(platform::Services::HasCurrent());
    rig.Frames(2);  // its engine system went with it
}

TEST(Services, RepliesKeepComingWhileTheGameIsSuspended) {
    ServiceRig rig;
    auto& services = rig.Start();
    // Suspended before the request is made, so asking and replying both happen while the game
    // stands still.
    rig.engine->SetSuspended(true);
    Replies<std::string> review(rig);
    services.Review().RequestFlow(review.Callback<const std::string&>());
    rig.Frame();
    EXPECT_EQ(review.Count(), 1u);
    rig.engine->SetSuspended(false);
}
