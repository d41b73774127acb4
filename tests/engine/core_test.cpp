// The object tree, lifetime, frame order, routines, delayed calls and tweens.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Runs a whole Engine on a clock that moves only when Frames adds to it, so the length of a frame
// is exactly what the test asks for. The components here record what reaches them, Tracer in the
// shared gTrace and Runner and Follower in their own logs, and the tests compare those records
// with the expected order. Some effects show at once and others only after a frame, so where
// Frames is called is part of what is checked. The fault count and the quiet flag are global, so
// tests that provoke errors put them back.
class FixedStepClock final : public RealClock {
public:
    double Seconds() override { return now; }
    double now = 0;
};

// The engine owns the clock. The raw pointer beside it is for moving time and is valid only while
// `engine` lives.
struct TestEngine {
    FixedStepClock* clock;
    std::unique_ptr<Engine> engine;
    TestEngine() {
        auto c = std::make_unique<FixedStepClock>();
        // Taken before the move, which leaves `c` null.
        clock = c.get();
        engine = std::make_unique<Engine>(std::move(c));
        // The count outlives a single engine, so faults from an earlier test would otherwise show
        // up in this one.
        Faults::Reset();
    }
    // Time moves before the frame runs, so each frame sees `dt` as its own length.
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            clock->now += dt;
            engine->Frame();
        }
    }
};

// Kept outside the components so that the entries written during destruction can still be read
// afterwards. A test clears it before the part it checks.
std::vector<std::string> gTrace;

class Tracer : public Component {
public:
    std::string tag;
    void OnCreated() override { gTrace.push_back(tag + ":created"); }
    void OnEnabled() override { gTrace.push_back(tag + ":enabled"); }
    void OnFirstFrame() override { gTrace.push_back(tag + ":first"); }
    void Update() override { gTrace.push_back(tag + ":update"); }
    void LateUpdate() override { gTrace.push_back(tag + ":late"); }
    void OnDisabled() override { gTrace.push_back(tag + ":disabled"); }
    void OnDestroyed() override { gTrace.push_back(tag + ":destroyed"); }
};

}  // namespace

TEST(Core, CallbacksRunInFrameOrderAndActivationDefersFirstFrame) {
    TestEngine t;
    gTrace.clear();
    Object* o = t.engine->CreateObject("a");
    auto* tr = o->AddComponent<Tracer>();
    tr->tag = "a";  // set after OnCreated by design of this test: tag empty there
    t.Frames(1);
    // Creation and enabling run inside AddComponent, before the tag is set. The first-frame
    // callback waits for the frame and so carries the tag.
    std::vector<std::string> expect = {":created", ":enabled", "a:first", "a:update", "a:late"};
    EXPECT_EQ(gTrace, expect);

    gTrace.clear();
    o->SetActive(false);
    o->SetActive(true);
    t.Frames(1);
    // Switching off and on is reported at once, but the first-frame callback has already run and
    // does not run again.
    expect = {"a:disabled", "a:enabled", "a:update", "a:late"};
    EXPECT_EQ(gTrace, expect);

    gTrace.clear();
    t.engine->Destroy(o);
    // No frame is run here: Destroy makes both callbacks itself, disabling first.
    expect = {"a:disabled", "a:destroyed"};
    EXPECT_EQ(gTrace, expect);
}

TEST(Core, SiblingIndexMovesAChildAmongItsSiblings) {
    TestEngine t;
    Object* parent = t.engine->CreateObject("p");
    Object* a = t.engine->CreateObject("a", parent);
    Object* b = t.engine->CreateObject("b", parent);
    Object* c = t.engine->CreateObject("c", parent);
    auto order = [&] {
        std::string s;
        for (auto& child : parent->Children()) s += child->name;
        return s;
    };
    c->SetSiblingIndex(0);
    EXPECT_EQ(order(), "cab");
    c->SetSiblingIndex(99);  // past the end: the last place
    EXPECT_EQ(order(), "abc");
    // The index counts places after the child is taken out: "abc" without a is "bc", and a put in
    // at 1 gives "bac".
    a->SetSiblingIndex(1);
    EXPECT_EQ(order(), "bac");
    EXPECT_EQ(a->SiblingIndex(), 1);
    EXPECT_EQ(b->Parent(), parent);
}

TEST(Core, RefReadsEmptyAfterDestroyAndThrowsOnUse) {
    TestEngine t;
    Object* o = t.engine->CreateObject("a");
    Ref<Object> r(o);
    EXPECT_TRUE(r);
    t.engine->Destroy(o);
    // The reference reads empty as soon as Destroy returns, while the memory is still there. The
    // check after the frame covers the time when it is gone.
    EXPECT_FALSE(r);
    EXPECT_THROW((void)r->name, DeadRefError);
    t.Frames(1);  // memory released at the end of the frame
    EXPECT_FALSE(r);
}

namespace {
class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};
}  // namespace

TEST(Core, CallbackBoundaryCatchesAndCounts) {
    TestEngine t;
    Log::SetQuiet(true);
    t.engine->CreateObject("x")->AddComponent<Thrower>();
    t.Frames(2);
    Log::SetQuiet(false);
    // Two frames give two faults: a component that throws is still updated in the next frame.
    EXPECT_EQ(Faults::Count(), 2);
    Faults::Reset();
}

namespace {
class Runner : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;
    // Passes through a frame wait, a time wait, a nested routine and a condition in turn. The
    // entry after each wait shows how far it got.
    Routine Main(double seconds) {
        log.push_back("start");
        co_await Wait::Frames(1);
        log.push_back("frame");
        co_await Wait::Seconds(seconds);
        log.push_back("seconds");
        co_await Child(3);
        log.push_back("after child");
        co_await Wait::Until([this] { return flag; });
        log.push_back("condition");
    }
    Routine Child(int n) {
        log.push_back("child " + std::to_string(n));
        co_await Wait::Frames(1);
        log.push_back("child done");
    }
    Routine StopsItself() {
        log.push_back("before stop");
        // The body is still running at this point, so it goes on to its next wait and is simply
        // not resumed from there.
        StopAllRoutines();  // stopping from inside its own call
        co_await Wait::Frames(1);
        log.push_back("never");
    }
};
}  // namespace

TEST(Core, RoutinesWaitNestAndStop) {
    TestEngine t;
    auto* r = t.engine->CreateObject("r")->AddComponent<Runner>();
    r->Start(&Runner::Main, 0.1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"start"}));  // runs to its first wait at once
    t.Frames(1);
    EXPECT_EQ(r->log.back(), "frame");
    // The time wait is expected to end in the seventh of these frames, about 0.117 s on, and Main
    // then enters the child in the same pass. Had it ended a frame sooner, the log would already
    // read "after child".
    t.Frames(7);  // a little over 0.1 s at 60 fps
    EXPECT_EQ(r->log.back(), "child 3");
    t.Frames(1);
    EXPECT_EQ(r->log.back(), "after child");  // the child hands straight back
    // The flag is still false, so the condition holds the routine however many frames pass.
    t.Frames(3);
    EXPECT_EQ(r->log.back(), "after child");
    r->flag = true;
    t.Frames(1);
    EXPECT_EQ(r->log.back(), "condition");
    EXPECT_EQ(t.engine->Routines().Count(), 0u);

    r->log.clear();
    r->Start(&Runner::StopsItself);
    t.Frames(2);
    EXPECT_EQ(r->log, (std::vector<std::string>{"before stop"}));
}

namespace {
// Waits for routines that another component runs: one that ends a frame later and
// one that ends at once.
class Follower : public Component {
public:
    // Must be set before either routine starts, as both use it at once.
    Runner* other = nullptr;
    std::vector<std::string> log;
    Routine Follow() {
        co_await Wait::Ended(other->Start(&Runner::Child, 1));
        log.push_back("after child at frame " + std::to_string(GetEngine().Time().frameCount));
        // This routine stops itself inside Start, so the wait is given one that has already ended.
        co_await Wait::Ended(other->Start(&Runner::StopsItself));
        log.push_back("after ended at frame " + std::to_string(GetEngine().Time().frameCount));
        co_await Wait::Frames(1);
        log.push_back("frame");
    }
    Routine FollowForever() { co_await Wait::Ended(other->Start(&Runner::Main, 100.0)); }
};
}  // namespace

TEST(Core, AWaitForAnotherObjectsRoutineEndsInThePassWhereItEnds) {
    TestEngine t;
    // The follower starts first, so it comes before the routine it waits for in
    // each pass: looking for the end a pass later would cost a frame.
    auto* f = t.engine->CreateObject("f")->AddComponent<Follower>();
    auto* r = t.engine->CreateObject("r")->AddComponent<Runner>();
    f->other = r;
    // Brings the frame count to 1, so that the child started next ends in frame 2.
    t.Frames(1);
    f->Start(&Follower::Follow);
    EXPECT_TRUE(f->log.empty());
    t.Frames(1);
    // The child ended in frame 2, and a routine that has already ended is no wait.
    EXPECT_EQ(f->log, (std::vector<std::string>{"after child at frame 2", "after ended at frame 2"}));
    EXPECT_EQ(r->log, (std::vector<std::string>{"child 1", "child done", "before stop"}));
    t.Frames(1);
    EXPECT_EQ(f->log.back(), "frame");

    // A routine that no other awaited stops with the one waiting for it.
    r->log.clear();
    f->Start(&Follower::FollowForever);
    // Two routines: the follower's own and the Main it started on the other object.
    EXPECT_EQ(t.engine->Routines().Count(), 2u);
    f->StopAllRoutines();
    EXPECT_EQ(t.engine->Routines().Count(), 0u);
    t.Frames(2);
    // Main logged "start" when it was started. No "frame" after two more frames shows that it
    // really stopped.
    EXPECT_EQ(r->log, (std::vector<std::string>{"start"}));
}

TEST(Core, RoutinesStopOnDeactivationAndCannotStartWhenInactive) {
    TestEngine t;
    Object* o = t.engine->CreateObject("r");
    auto* r = o->AddComponent<Runner>();
    r->Start(&Runner::Main, 10.0);
    o->SetActive(false);
    // Deactivation drops the routine at once, without waiting for a frame.
    EXPECT_EQ(t.engine->Routines().Count(), 0u);
    Log::SetQuiet(true);
    // A refused start gives back an empty handle and does not throw.
    EXPECT_FALSE(r->Start(&Runner::Main, 1.0));
    Log::SetQuiet(false);
}

TEST(Core, DelayedCallsFireOnInactiveOwnersButNotDeadOnes) {
    TestEngine t;
    Object* a = t.engine->CreateObject("a");
    Object* b = t.engine->CreateObject("b");
    // Adding 1 or 10 makes the sum tell which calls ran: 1 is only a's, 10 only b's and 11 both.
    int fired = 0;
    t.engine->Delayed().Call(a, 0.05, [&] { fired += 1; });
    t.engine->Delayed().Call(b, 0.05, [&] { fired += 10; });
    a->SetActive(false);
    t.engine->Destroy(b);
    // Five frames are about 0.083 s, past the delay of 0.05 s.
    t.Frames(5);
    EXPECT_EQ(fired, 1);
}

TEST(Core, TweensLandExactlyAndDieWithTarget) {
    TestEngine t;
    Object* o = t.engine->CreateObject("a");
    float v = 0;
    bool done = false;
    t.engine->Tweens().Float(o, 0.1f, 0.7f, 0.25, [&](float x) { v = x; }).OnComplete(o, [&] { done = true; });
    // About 0.083 s of 0.25 s, so the value must lie strictly between the ends. Twenty more frames
    // carry it well past the end.
    t.Frames(5);
    EXPECT_GT(v, 0.1f);
    EXPECT_LT(v, 0.7f);
    t.Frames(20);
    // Compared exactly: the last step must give the end value itself, not an interpolation close
    // to it.
    EXPECT_EQ(v, 0.7f);
    EXPECT_TRUE(done);

    Object* p = t.engine->CreateObject("b");
    float w = 0;
    t.engine->Tweens().Float(p, 0, 1, 1, [&](float x) { w = x; });
    t.Frames(3);
    float seen = w;
    t.engine->Destroy(p);
    // The tween would still be under way at this point, about 0.22 s into its 1 s, so an unchanged
    // value means that it stopped with its target.
    t.Frames(10);
    EXPECT_EQ(w, seen);
}

TEST(Core, FixedStepsCatchUpAtMostAThirdOfASecond) {
    TestEngine t;
    struct Counter : Component {
        int n = 0;
        void FixedUpdate() override { ++n; }
    };
    auto* c = t.engine->CreateObject("c")->AddComponent<Counter>();
    t.Frames(1);
    // Drops the steps of the starting frame, so that only those of the stall are counted.
    c->n = 0;
    t.Frames(1, 5.0);  // a long stall
    // A range and not one number, since time left over from the earlier frame can shift the count
    // by a step.
    EXPECT_LE(c->n, 17);
    EXPECT_GE(c->n, 15);
}

TEST(Core, UnknownSceneFailsCleanlyAndSingleLoadReplacesTheScene) {
    TestEngine t;
    Log::SetQuiet(true);
    auto bad = t.engine->LoadScene("Nowhere");
    t.Frames(1);
    Log::SetQuiet(false);
    // A failed load counts as done too, so a caller has to look at `failed` as well.
    EXPECT_TRUE(bad->done);
    EXPECT_TRUE(bad->failed);

    t.engine->RegisterScene("Main", [](Engine& e, Scene&) { e.CreateObject("fromMain"); });
    Object* kept = t.engine->CreateObject("kept");
    t.engine->DontDestroyOnLoad(kept);
    // Held by a Ref because the load destroys the object, and a plain pointer could not be asked
    // about it afterwards.
    Ref<Object> lost(t.engine->CreateObject("lost"));
    auto op = t.engine->LoadScene("Main");
    // LoadScene only asks for the load; the next frame carries it out.
    EXPECT_FALSE(op->done);
    t.Frames(1);
    EXPECT_TRUE(op->done);
    EXPECT_FALSE(lost);
    EXPECT_NE(t.engine->FindObject("kept"), nullptr);
    EXPECT_NE(t.engine->FindObject("fromMain"), nullptr);
}
