// The engine's lists of components: the per-frame callbacks reach every component
// whose type has them (a type without one is left out after its first call, never
// one with it), and searches by type see components made after an earlier search
// and drop the destroyed ones, in creation order.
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

// Has no callbacks of its own.
class Quiet : public Component {};

class Counting : public Component {
public:
    int updates = 0, lates = 0, fixed = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
    void FixedUpdate() override { ++fixed; }
};

// Derives from a type that has callbacks: it has them too.
class CountingChild : public Counting {};

// Makes another counting component in its first update.
class Maker : public Component {
public:
    Counting* made = nullptr;
    void Update() override {
        if (!made) made = GetObject().AddComponent<Counting>();
    }
};

}  // namespace

TEST(ComponentLists, CallbacksReachEveryTypeThatHasThemAcrossFrames) {
    auto owned = std::make_unique<StepClock>();
    StepClock* clock = owned.get();
    Engine engine(std::move(owned));
    engine.SetFixedDeltaTime(0.01);
    Object* o = engine.CreateObject("o");
    o->AddComponent<Quiet>();
    auto* counting = o->AddComponent<Counting>();
    o->AddComponent<Quiet>();
    auto* child = o->AddComponent<CountingChild>();
    auto* maker = o->AddComponent<Maker>();
    for (int frame = 0; frame < 4; ++frame) {
        clock->now += 0.01;
        engine.Frame();
    }
    // Started and updated from the first frame on, once a frame.
    EXPECT_EQ(counting->updates, 4);
    EXPECT_EQ(counting->lates, 4);
    EXPECT_EQ(child->updates, 4);
    EXPECT_EQ(child->lates, 4);
    EXPECT_GT(counting->fixed, 0);
    EXPECT_EQ(child->fixed, counting->fixed);
    // Made in the first frame's update: started and updated from the next frame on.
    ASSERT_NE(maker->made, nullptr);
    EXPECT_EQ(maker->made->updates, 3);
    // Made between frames, after the quiet type was left out: a counting one is
    // updated, and the quiet one costs nothing.
    o->AddComponent<Quiet>();
    auto* late = o->AddComponent<Counting>();
    for (int frame = 0; frame < 2; ++frame) {
        clock->now += 0.01;
        engine.Frame();
    }
    EXPECT_EQ(late->updates, 2);
    EXPECT_EQ(counting->updates, 6);
    // Disabled, it hears nothing; enabled again, it does.
    counting->SetEnabled(false);
    clock->now += 0.01;
    engine.Frame();
    EXPECT_EQ(counting->updates, 6);
    counting->SetEnabled(true);
    clock->now += 0.01;
    engine.Frame();
    EXPECT_EQ(counting->updates, 7);
}

TEST(ComponentLists, SearchesByTypeFollowMadeAndDestroyedComponents) {
    Engine engine;
    EXPECT_EQ(engine.FindComponent<Counting>(), nullptr);
    Object* a = engine.CreateObject("a");
    auto* first = a->AddComponent<Counting>();
    EXPECT_EQ(engine.FindComponent<Counting>(), first);
    Object* b = engine.CreateObject("b");
    auto* second = b->AddComponent<CountingChild>();
    auto* quiet = b->AddComponent<Quiet>();
    // A derived type counts; creation order holds.
    EXPECT_EQ(engine.FindComponents<Counting>(), (std::vector<Counting*>{first, second}));
    EXPECT_EQ(engine.FindComponent<CountingChild>(), second);
    EXPECT_EQ(engine.FindComponent<Quiet>(), quiet);
    // Inactive or destroyed ones are not found, before and after the frame frees them.
    a->SetActive(false);
    EXPECT_EQ(engine.FindComponent<Counting>(), second);
    a->SetActive(true);
    EXPECT_EQ(engine.FindComponent<Counting>(), first);
    engine.Destroy(a);
    EXPECT_EQ(engine.FindComponent<Counting>(), second);
    engine.Frame();
    EXPECT_EQ(engine.FindComponents<Counting>(), (std::vector<Counting*>{second}));
    Object* c = engine.CreateObject("c");
    auto* third = c->AddComponent<Counting>();
    EXPECT_EQ(engine.FindComponents<Counting>(), (std::vector<Counting*>{second, third}));
}

TEST(ComponentLists, SectionsAreTimedOnlyWhenAskedAndNestedOnesApart) {
    FrameProfile::Current().Begin();
    {
        FrameProfile::SectionTimer off(FrameProfile::BotThinking);
    }
    EXPECT_EQ(FrameProfile::Current().SectionSeconds(FrameProfile::BotThinking), 0);
    FrameProfile::SetTimesSections(true);
    {
        FrameProfile::SectionTimer outer(FrameProfile::BotThinking);
        FrameProfile::SectionTimer inner(FrameProfile::OverlapQueries);
        volatile double sink = 0;
        for (int i = 0; i < 100000; ++i) sink = sink + i;
    }
    FrameProfile::SetTimesSections(false);
    const FrameProfile& p = FrameProfile::Current();
    EXPECT_GT(p.SectionSeconds(FrameProfile::OverlapQueries), 0);
    // The outer section holds little beyond the inner one.
    EXPECT_LT(p.SectionSeconds(FrameProfile::BotThinking), p.SectionSeconds(FrameProfile::OverlapQueries));
    FrameProfile::Current().Add(FrameProfile::Update, 1);
    EXPECT_GT(FrameProfile::Current().SectionSecondsIn(FrameProfile::Update), 0);
}
