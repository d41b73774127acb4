// Slow motion: the recovery in real time, the physics step held low until the end,
// a second slowdown keeping the first one's values, and the restore when the scene
// goes mid-recovery.
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "match/time_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class SlowMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Faults::Reset();
        manager = e.CreateObject("TimeManager")->AddComponent<TimeManager>();
    }
    // One frame of the virtual clock: 1/60 s of real time.
    void Frame() {
        clock->Advance(1.0 / 60);
        e.Frame();
    }
    void TearDown() override { EXPECT_EQ(engine::Faults::Count(), 0); }
    // Frames of the virtual clock until the recovery ends; returns how many ran.
    int FramesUntilRecovered(int limit = 1000) {
        int n = 0;
        while (manager->isSlowdown && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }

    engine::VirtualRealClock* clock = new engine::VirtualRealClock;
    engine::Engine e{std::unique_ptr<engine::RealClock>(clock)};
    TimeManager* manager = nullptr;
};

}  // namespace

TEST_F(SlowMotionTest, ADeathRecoversFromFivePercentInTwoPointEightFiveRealSeconds) {
    Frame();
    manager->StartSlowdownWorld(3, 0.05f);
    EXPECT_NEAR(e.Time().timeScale, 0.05, 1e-6);
    EXPECT_NEAR(e.Time().fixedDeltaTime, 0.001, 1e-7);
    bool stepHeld = true;
    int frames = 0;
    while (manager->isSlowdown && frames < 1000) {
        Frame();
        ++frames;
        if (manager->isSlowdown) stepHeld = stepHeld && std::abs(e.Time().fixedDeltaTime - 0.001) < 1e-7;
    }
    EXPECT_TRUE(stepHeld);
    // 0.95 of scale at 1/3 a real second per unit: 2.85 s, 171 frames at 60 a second.
    EXPECT_NEAR(frames / 60.0, 2.85, 2.0 / 60);
    EXPECT_DOUBLE_EQ(e.Time().timeScale, 1.0);
    EXPECT_DOUBLE_EQ(e.Time().fixedDeltaTime, 0.02);
}

TEST_F(SlowMotionTest, ASecondSlowdownRestoresTheScaleFromBeforeTheFirst) {
    Frame();
    manager->StartSlowdownWorld(3, 0.05f);
    for (int i = 0; i < 30; ++i) Frame();
    manager->StartSlowdownWorld(3, 0.2f);
    EXPECT_NEAR(e.Time().timeScale, 0.2, 1e-6);
    FramesUntilRecovered();
    EXPECT_DOUBLE_EQ(e.Time().timeScale, 1.0);
    EXPECT_DOUBLE_EQ(e.Time().fixedDeltaTime, 0.02);
}

TEST_F(SlowMotionTest, AFactorAtTheSavedScaleEndsInTheFirstFrameAndCallsBackOnce) {
    Frame();
    int done = 0;
    manager->StartSlowdownWorld(2, 1.0f, engine::Callback<>(manager, [&done] { ++done; }));
    EXPECT_EQ(FramesUntilRecovered(), 1);
    EXPECT_EQ(done, 1);
    Frame();
    EXPECT_EQ(done, 1);
}

TEST_F(SlowMotionTest, LeavingTheSceneMidRecoveryRestoresScaleAndStep) {
    Frame();
    manager->StartSlowdownWorld(3, 0.05f);
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_LT(e.Time().timeScale, 1.0);
    e.Destroy(&manager->GetObject());
    Frame();
    EXPECT_DOUBLE_EQ(e.Time().timeScale, 1.0);
    EXPECT_DOUBLE_EQ(e.Time().fixedDeltaTime, 0.02);
}

TEST_F(SlowMotionTest, AFreezeIsUndoneWhenTheSceneGoes) {
    Frame();
    manager->StopTime();
    EXPECT_DOUBLE_EQ(e.Time().timeScale, 0.01);
    e.Destroy(&manager->GetObject());
    EXPECT_DOUBLE_EQ(e.Time().timeScale, 1.0);
}
