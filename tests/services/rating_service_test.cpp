// The rating prompt: each request asks for a review flow and launches it; a
// failed request ends quietly; two requests run side by side.
#include "services_world.h"

#include "services/rating_service.h"

#include <gtest/gtest.h>

using servicestest::World;

TEST(RatingService, EachRequestAsksThenLaunchesAndAFailedOneEndsQuietly) {
    World w;
    auto* rating = w.engine->CreateObject("RatingService")->AddComponent<RatingService>();
    w.Frames(1);
    rating->Rating("com.velmor.bladefin");
    rating->Rating("");
    EXPECT_EQ(rating->requests, 2) << "two independent routines";
    EXPECT_TRUE(rating->playReviewInfo == std::nullopt) << "nothing until the flow answers";
    w.Frames(1);
    EXPECT_TRUE(rating->playReviewInfo.has_value()) << "the launch is running";
    w.Frames(2);
    EXPECT_EQ(rating->launches, 2);
    EXPECT_FALSE(rating->playReviewInfo.has_value()) << "cleared once the launch completes";

    w.services->SetReachable(false);
    rating->Rating("");
    w.Frames(5);
    EXPECT_EQ(rating->requests, 3);
    EXPECT_EQ(rating->launches, 2) << "a failed request shows nothing";
    EXPECT_EQ(engine::Faults::Count(), 0);
}
