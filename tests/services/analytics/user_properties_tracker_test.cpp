// User properties: published only while the analytics client is ready, counters
// kept whatever happens, unknown keys refused.
#include "../services_world.h"

#include "services/analytics/user_properties_tracker.h"

#include <gtest/gtest.h>

using servicestest::Json;
using servicestest::World;

// Checks the tracker that counts sessions and play time, stores the counters and publishes them as
// user properties. A static flag on FirebaseManager decides whether a change is published, while
// the cached value grows either way. The tracker is a single instance that starts with the first
// frame, so the tests run a frame before using it.
TEST(UserPropertiesTracker, CountersGrowAlwaysAndArePublishedOnlyWhenTheClientIsReady) {
    World w;
    auto* tracker = w.engine->CreateObject("Tracker")->AddComponent<UserPropertiesTracker>();
    // Held through a Ref because the object disappears during the next frame: the Ref then reads
    // as false, where a plain pointer would dangle.
    engine::Ref<UserPropertiesTracker> second = w.engine->CreateObject("Tracker2")->AddComponent<UserPropertiesTracker>();
    w.Frames(1);
    EXPECT_FALSE(second) << "a second tracker removes itself";
    EXPECT_EQ(UserPropertiesTracker::Instance(), tracker);

    FirebaseManager::isFirebaseAnalyticInitSuccess = false;
    tracker->AddSessionCount();
    EXPECT_TRUE(w.Events("FIREBASE", "user_property").empty());
    EXPECT_EQ(UserPropertiesTracker::GetCachedInt("session"), 1);

    FirebaseManager::isFirebaseAnalyticInitSuccess = true;
    tracker->AddSessionCount();
    tracker->AddTotalPlayTime(12.5f);
    tracker->SetLevel(7);
    EXPECT_FALSE(tracker->SetProperty("favourite_colour", std::string("blue")));
    // The flag is static and outlives this World, so it is lowered again before the checks.
    FirebaseManager::isFirebaseAnalyticInitSuccess = false;

    std::vector<Json> published;
    for (auto& j : w.Events("FIREBASE", "user_property")) published.push_back(j["params"]);
    // The session value is 2 because the count made while the client was not ready was kept,
    // though not published. The refused key leaves no line here, just one log message.
    EXPECT_EQ(published, (std::vector<Json>{Json({{"key", "session"}, {"value", "2"}}),
                                            Json({{"key", "total_time"}, {"value", "12.5"}}),
                                            Json({{"key", "lvl"}, {"value", "7"}})}));
    EXPECT_EQ(w.log.CountStartingWith("Tracker you are not init for this key"), 1);
}

TEST(UserPropertiesTracker, TheFirstMeasureIsZeroAndPausedTimeIsNotCounted) {
    World w;
    auto* tracker = w.engine->CreateObject("Tracker")->AddComponent<UserPropertiesTracker>();
    w.Frames(1);
    // There is no earlier moment to measure from, so the first call gives 0 and not the time since
    // some default date.
    EXPECT_EQ(tracker->GetDiffTotalDateTime(), 0);
    w.Seconds(10);
    w.engine->SetPaused(true);
    // Read with no call to UpdateTotalPlayTime in between: pausing itself adds the time played so
    // far.
    float afterPause = UserPropertiesTracker::GetCachedFloat("total_time");
    EXPECT_NEAR(afterPause, 10, 0.1);
    w.date->now += std::chrono::minutes(5);  // away from the game
    w.engine->SetPaused(false);
    w.Seconds(2);
    tracker->UpdateTotalPlayTime();
    // 10 seconds before the pause and 2 after it. Had the five minutes away been counted, the
    // total would be near 312.
    EXPECT_NEAR(UserPropertiesTracker::GetCachedFloat("total_time"), 12, 0.1);
}
