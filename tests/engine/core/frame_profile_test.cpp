// The frame profile: each frame starts a fresh record, and the loop counts what
// happened in that frame (fixed steps, objects made, scene loads) where it happens.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/frame_profile.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class StepClock final : public RealClock {
public:
    double Seconds() override { return now; }
    double now = 0;
};

// Makes `count` objects in its update, once.
class Spawner : public Component {
public:
    int count = 0;
    void Update() override {
        for (; count > 0; --count) GetEngine().CreateObject("made");
    }
};

}  // namespace

TEST(FrameProfile, EachFrameCountsItsOwnStepsObjectsAndLoads) {
    auto owned = std::make_unique<StepClock>();
    StepClock* clock = owned.get();
    Engine engine(std::move(owned));
    engine.SetFixedDeltaTime(0.01);
    engine.RegisterScene("Arena", [](Engine& e, Scene&) { e.CreateObject("a"); e.CreateObject("b"); });
    auto* spawner = engine.CreateObject("spawner")->AddComponent<Spawner>();
    clock->now += 0.001;
    engine.Frame();  // starts the spawner

    struct Case {
        double delta;
        int spawn;
        bool load;
        int steps, objects, scenes;
    } cases[] = {
        {0.035, 0, false, 3, 0, 0},  // three whole steps of 0.01, a half kept
        {0.005, 0, false, 1, 0, 0},  // the half and this make one more
        {0.001, 4, false, 0, 4, 0},
        {0.001, 0, true, 0, 2, 1},   // the scene's two objects; the spawner went with the old scene
        {0.001, 0, false, 0, 0, 0},  // nothing carries over
    };
    for (const Case& c : cases) {
        if (c.spawn) spawner->count = c.spawn;
        if (c.load) engine.LoadScene("Arena");
        clock->now += c.delta;
        engine.Frame();
        const FrameProfile& p = FrameProfile::Current();
        EXPECT_EQ(p.Counted(FrameProfile::FixedSteps), c.steps) << c.delta;
        EXPECT_EQ(p.Counted(FrameProfile::ObjectsMade), c.objects) << c.spawn;
        EXPECT_EQ(p.Counted(FrameProfile::ScenesLoaded), c.scenes);
        for (int part = 0; part < FrameProfile::PartCount; ++part)
            EXPECT_GE(p.Seconds(static_cast<FrameProfile::Part>(part)), 0.0);
        EXPECT_GE(p.WorkSeconds(), p.Seconds(FrameProfile::Update));
    }
}
