// Keyframed clips on an object tree: sampling between keys, loops and once clips,
// latched triggers, bools and clip ends moving between clips, events once per pass,
// UI elements, the pose put back on enable, and the file's mistakes caught.
#include "engine/animation/animator.h"

#include "engine/animation/anim_error.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The tests built on Rig lean on these exact numbers: Body turns to 10 degrees by 0.5 s and back
// to 0 at 1 s, while Fin grows from 1 to 2 over the whole second. Idle lists Mid before Start, yet
// the event test expects them in time order. No transition leads from Idle to Hit, and the trigger
// test relies on that gap.
const char* kFish = R"({
  "start": "Idle",
  "bools": {"Moving": false},
  "clips": [
    {"name": "Idle", "length": 1, "loop": true,
     "tracks": [{"path": "Body", "property": "rotation", "keys": [[0, 0], [0.5, 10], [1, 0]]},
                {"path": "Body/Fin", "property": "scale", "keys": [[0, 1], [1, 2]]}],
     "events": [{"time": 0.5, "name": "Mid"}, {"time": 0, "name": "Start"}]},
    {"name": "Swim", "length": 0.5, "loop": true,
     "tracks": [{"property": "position", "keys": [[0, 0, 0], [0.5, 4, 2]]}]},
    {"name": "Hit", "length": 0.2,
     "tracks": [{"path": "Body", "property": "rotation", "keys": [[0, 30], [0.2, 0]]}],
     "events": [{"time": 0.2, "name": "HitEnd"}]},
    {"name": "Dead", "length": 0.5,
     "tracks": [{"path": "Body", "property": "active", "keys": [[0, true], [0.25, false]]}],
     "events": [{"time": 0.5, "name": "Gone"}]}
  ],
  "transitions": [
    {"from": "Idle", "to": "Swim", "when": {"Moving": true}},
    {"from": "Swim", "to": "Idle", "when": {"Moving": false}},
    {"from": "Swim", "to": "Hit", "trigger": "Hit"},
    {"from": "Hit", "to": "Swim", "atEnd": true},
    {"from": "any", "to": "Dead", "trigger": "Die"}
  ]
})";

// Time moves only when a test writes now, so a frame's length doesn't depend on how fast the
// machine runs.
class StepClock final : public RealClock {
public:
    double Seconds() override { return now; }
    double now = 0;
};

// Reads the body's turn in late update, after the frame's animation.
class LateReader : public Component {
public:
    Object* body = nullptr;
    // Starts at a value the test can't accept: it also requires the body's angle to be above 0, so
    // a LateUpdate that never ran fails the comparison.
    float seen = -1;
    void LateUpdate() override { seen = body->transform.localEulerAngles.z; }
};

// Members are built in the order written, and that order matters: the engine needs the clock, and
// the objects need the engine. The engine takes ownership of the clock; the plain pointer stays
// only so that Frames can move it, and must not be deleted here.
struct Rig {
    StepClock* clock = new StepClock;
    Engine engine{std::unique_ptr<RealClock>(clock)};
    Object* root = engine.CreateObject("Fish");
    Object* body = engine.CreateObject("Body", root);
    Object* fin = engine.CreateObject("Fin", body);
    Animator* animator = root->AddComponent<Animator>();
    std::vector<std::string> events;

    // The fault count is static and outlives a test, so it is cleared before any test compares it
    // with 0. The event handler captures this, so a Rig must not be copied or moved once built.
    Rig() {
        Faults::Reset();
        animator->SetController(std::make_shared<const AnimController>(AnimController::Parse(kFish, "fish.json")));
        animator->ClipEvent.Add(root, [this](const std::string& e) { events.push_back(e); });
    }
    float BodyAngle() const { return body->transform.localEulerAngles.z; }
    // Calls the animator directly with no engine frame, so dt is the clip time that passes,
    // whatever the clock or time scale says.
    void Steps(int n, float dt) {
        for (int i = 0; i < n; ++i) animator->Advance(dt);
    }
    // Goes through the whole engine instead. The clock has to move before Frame, or the frame
    // would see no time pass.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->now += 1.0 / 60;
            engine.Frame();
        }
    }
};

}  // namespace

TEST(AnimClip, SamplesBetweenKeysAndHoldsOutsideThem) {
    AnimTrack track;
    track.property = AnimProperty::Rotation;
    track.keys = {{0, {0, 0, 0, 0}}, {1, {10, 0, 0, 0}}, {2, {10, 0, 0, 0}}};
    // Times -1 and 9 lie outside the keys and take the nearest key's value. Linear at 0.25 is 10 *
    // 0.25 = 2.5. Smooth eases by 3t^2 - 2t^3, so 0.25 gives 10 * (0.1875 - 0.03125) = 1.5625. A
    // Step key takes over exactly at its own time: 0.99 still gives 0, and 1 gives 10.
    struct Case {
        AnimCurve curve;
        float time, want;
    } cases[] = {
        {AnimCurve::Linear, -1, 0},    {AnimCurve::Linear, 0.25f, 2.5f}, {AnimCurve::Linear, 1.5f, 10},
        {AnimCurve::Linear, 9, 10},    {AnimCurve::Smooth, 0.25f, 1.5625f}, {AnimCurve::Smooth, 0.5f, 5},
        {AnimCurve::Step, 0.99f, 0},   {AnimCurve::Step, 1, 10},
    };
    for (const Case& c : cases) {
        track.curve = c.curve;
        EXPECT_NEAR(track.Sample(c.time).x, c.want, 1e-4) << "curve " << int(c.curve) << " at " << c.time;
    }
    track.property = AnimProperty::Active;  // activity never blends
    track.curve = AnimCurve::Linear;
    // A linear blend would give 9 here; the earlier key's 0 must hold until the next key is
    // reached.
    EXPECT_EQ(track.Sample(0.9f).x, 0);
}

TEST(Animator, LoopsWrapAndOnceClipsHoldTheirEnd) {
    Rig r;
    EXPECT_TRUE(r.animator->IsPlaying("Idle"));
    r.Steps(5, 0.25f);  // 1.25 s into a 1 s loop
    // The wrapped time is 0.25 s, half way to the key of 10 degrees at 0.5 s, hence 5. Fin is a
    // quarter of the way from 1 to 2.
    EXPECT_NEAR(r.BodyAngle(), 5, 1e-4);
    EXPECT_NEAR(r.fin->transform.localScale.x, 1.25f, 1e-4);
    EXPECT_NEAR(r.fin->transform.localScale.y, 1.25f, 1e-4);  // one value scales both axes

    ASSERT_TRUE(r.animator->Play("Hit"));
    EXPECT_NEAR(r.BodyAngle(), 30, 1e-4) << "a clip's first pose shows at once";

    ASSERT_TRUE(r.animator->Play("Dead"));
    // 0.6 s passes the 0.5 s end. The clip then counts as finished but stays the current one, and
    // its last pose, with the body inactive since 0.25 s, remains.
    r.Steps(3, 0.2f);
    EXPECT_FALSE(r.animator->IsPlaying("Dead"));
    EXPECT_TRUE(r.animator->Finished());
    EXPECT_EQ(r.animator->CurrentClip(), "Dead");
    EXPECT_FALSE(r.body->ActiveSelf());
    // Held, not rewritten: other code may change the object after a once clip.
    r.body->SetActive(true);
    r.Steps(2, 0.1f);
    EXPECT_TRUE(r.body->ActiveSelf());

    // A clip played with its loop flag turned over.
    ASSERT_TRUE(r.animator->Play("Idle", false));
    // The same 1.25 s as above, but without the loop the time stops at 1 and Fin keeps its last
    // key of 2, where a wrap would have given 1.25.
    r.Steps(5, 0.25f);
    EXPECT_FALSE(r.animator->IsPlaying("Idle"));
    EXPECT_FLOAT_EQ(r.animator->ClipTime(), 1);
    EXPECT_NEAR(r.fin->transform.localScale.x, 2, 1e-4);
    EXPECT_FALSE(r.animator->Play("Fly"));
}

TEST(Animator, PlayingTheRunningClipKeepsItsTime) {
    Rig r;
    r.Steps(1, 0.3f);
    // Calling Play again each frame with the same name must not hold a clip at its start, so only
    // the restart flag sends the time back to 0.
    EXPECT_TRUE(r.animator->Play("Idle"));
    EXPECT_NEAR(r.animator->ClipTime(), 0.3f, 1e-5);
    EXPECT_TRUE(r.animator->Play("Idle", true, /*restart*/ true));
    EXPECT_EQ(r.animator->ClipTime(), 0);
}

TEST(Animator, TriggersStayLatchedUntilATransitionUsesThem) {
    Rig r;
    r.animator->SetTrigger("Hit");
    r.Steps(3, 0.1f);
    EXPECT_EQ(r.animator->CurrentClip(), "Idle") << "Idle has no way to Hit";
    EXPECT_TRUE(r.animator->TriggerSet("Hit"));

    r.animator->SetBool("Moving", true);
    // Both ways out of Swim are now in play: the bool leads in from Idle, and the trigger latched
    // earlier is still waiting. The first step goes only as far as Swim, and the next one uses the
    // trigger.
    r.Steps(1, 0.1f);
    EXPECT_EQ(r.animator->CurrentClip(), "Swim");
    r.Steps(1, 0.1f);
    EXPECT_EQ(r.animator->CurrentClip(), "Hit");
    EXPECT_FALSE(r.animator->TriggerSet("Hit")) << "used once";
    // Two steps of 0.1 s make up Hit's 0.2 s length, which sets off its atEnd transition. Moving
    // is still true, so Swim then holds.
    r.Steps(2, 0.1f);
    EXPECT_EQ(r.animator->CurrentClip(), "Swim") << "Hit goes back at its end";

    r.animator->SetBool("Moving", false);
    r.Steps(1, 0.1f);
    EXPECT_EQ(r.animator->CurrentClip(), "Idle");

    // From any clip, once; a reset trigger is gone.
    r.animator->SetTrigger("Die");
    r.Steps(1, 0.1f);
    EXPECT_EQ(r.animator->CurrentClip(), "Dead");
    // One second is twice Dead's length. Dead has no atEnd transition and the trigger was used up,
    // so nothing leads out of it or starts it again.
    r.Steps(10, 0.1f);
    EXPECT_EQ(r.animator->CurrentClip(), "Dead");
    r.animator->Play("Idle");
    r.animator->SetTrigger("Die");
    // Set and reset with no Advance between them, so no transition ever gets to see the trigger.
    r.animator->ResetTrigger("Die");
    r.Steps(2, 0.1f);
    EXPECT_EQ(r.animator->CurrentClip(), "Idle");
}

TEST(Animator, EventsFireOncePerPass) {
    Rig r;
    r.Steps(9, 0.1f);  // most of a pass in small steps
    EXPECT_EQ(r.events, (std::vector<std::string>{"Start", "Mid"}));
    r.events.clear();
    r.Steps(1, 0.0f);
    EXPECT_TRUE(r.events.empty()) << "no time, no events";
    // From about 0.9 s, the last 0.1 s of this pass holds no event. The whole pass gives Start and
    // Mid, and the third, reaching about 0.9 s, gives both again.
    r.Steps(1, 2.0f);  // the rest of this pass, a whole one and most of a third
    EXPECT_EQ(r.events, (std::vector<std::string>{"Start", "Mid", "Start", "Mid"}));

    // An event on a once clip's last instant fires as it ends, and never again.
    r.events.clear();
    r.animator->Play("Dead");
    r.Steps(1, 0.3f);
    // The first of these steps would reach 0.6 s, is stopped at 0.5 s and fires Gone. The other
    // two find the clip already ended and must add nothing.
    r.Steps(3, 0.3f);
    EXPECT_EQ(r.events, (std::vector<std::string>{"Gone"}));
}

TEST(Animator, AHandlerMayDestroyTheAnimatedObject) {
    Rig r;
    r.animator->ClipEvent.Add(r.root, [&](const std::string&) { r.engine.Destroy(r.root); });
    // A single step crosses both Start at 0 and Mid at 0.5, so the object is destroyed from inside
    // Advance with another event still ahead in the same step.
    r.Steps(1, 0.6f);
    EXPECT_FALSE(r.root->IsAlive());
    EXPECT_EQ(Faults::Count(), 0);
}

TEST(Animator, PutsItsPoseBackOnEnableAndRunsInTheAnimationPhase) {
    Rig r;
    r.animator->Play("Dead");
    r.Steps(6, 0.1f);
    EXPECT_FALSE(r.body->ActiveSelf());
    r.body->SetActive(true);  // someone reuses the fish
    r.root->SetActive(false);
    // Enabling has to write the held pose again even though the clip ended long ago; no step is
    // run between this and the check.
    r.root->SetActive(true);
    EXPECT_FALSE(r.body->ActiveSelf()) << "the held Dead pose is put back";

    // Driven by the engine's frames in scaled time, before late update.
    auto* reader = r.engine.CreateObject("Reader")->AddComponent<LateReader>();
    reader->body = r.body;
    r.animator->Play("Idle");
    r.engine.SetTimeScale(0.5);
    r.Frames(3);
    // Three frames of 1/60 s at half speed give 0.025 s of clip time, which turns the body by
    // about 0.5 degrees.
    EXPECT_NEAR(r.animator->ClipTime(), 3 * 0.5f / 60, 1e-5);
    EXPECT_GT(r.BodyAngle(), 0);
    // Compared exactly: the reader must see this frame's angle, not the one from the frame before,
    // so the animation has to be written before late update.
    EXPECT_EQ(reader->seen, r.BodyAngle());
    EXPECT_EQ(Faults::Count(), 0);
}

TEST(Animator, MovesUiElementsByTheirAnchoredPosition) {
    Engine engine;
    Object* panel = engine.CreateObject("Panel");
    auto* rect = panel->AddComponent<RectTransform>();
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* animator = panel->AddComponent<Animator>();
    animator->SetController(std::make_shared<const AnimController>(AnimController::Parse(R"({"clips": [
        {"name": "Show", "length": 1, "tracks": [
          {"property": "position", "keys": [[0, 0, -300], [1, 0, 0]]},
          {"property": "alpha", "keys": [[0, 0], [1, 1]]}]}]})", "panel.json")));
    // No clip is played by name and the controller gives no start, so its only clip must already
    // be running. Half way, -300 to 0 gives -150 and alpha gives 0.5. Tracks without a path act on
    // the animator's own object.
    animator->Advance(0.5f);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0, -150));
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

// Each text holds one mistake, paired with a fragment its message must contain. Keep new cases to
// a single mistake, or another check may answer first.
TEST(AnimController, RefusesMistakesNamingTheFile) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {R"({"clips": []})", "needs a list of clips"},
        {R"({"clips": [{"name": "A", "length": 1}], "colour": 1})", "no field \"colour\""},
        {R"({"clips": [{"name": "A", "length": 1, "tracks": [{"property": "spin", "keys": [[0, 1]]}]}]})", "unknown property"},
        {R"({"clips": [{"name": "A", "length": 1, "tracks": [{"property": "rotation", "keys": [[2, 1]]}]}]})", "outside the clip"},
        {R"({"clips": [{"name": "A", "length": 1, "tracks": [{"property": "rotation", "keys": [[0.5, 1], [0.2, 1]]}]}]})", "time order"},
        {R"({"clips": [{"name": "A", "length": 1, "tracks": [{"property": "position", "keys": [[0, 1]]}]}]})", "can't have 1 values"},
        {R"({"clips": [{"name": "A", "length": 1, "tracks": [{"property": "color", "keys": [[0, "red"]]}]}]})", "#rrggbb"},
        {R"({"clips": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]})", "twice"},
        {R"({"clips": [{"name": "A", "length": 1}], "start": "B"})", "isn't a clip"},
        {R"({"clips": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "B", "atEnd": true}]})", "goes to \"B\""},
        {R"({"clips": [{"name": "A", "length": 1}], "transitions": [{"from": "any", "to": "A", "when": {"Fast": true}}]})", "isn't in bools"},
        {R"({"clips": [{"name": "A", "length": 1}], "transitions": [{"from": "any", "to": "A"}]})", "needs a trigger"},
        {R"({"clips": [{"name": "A", "length": 1, "events": [{"time": 3, "name": "E"}]}]})", "outside the clip"},
        {"not json", "not a JSON object"},
    };
    for (const Case& c : cases) {
        try {
            AnimController::Parse(c.text, "anim/bad.json");
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const AnimError& e) {
            // The file name must open the message, not just appear in it, which is why rfind is
            // asked for position 0. An exception of another type isn't caught here and would end
            // the loop before the remaining cases.
            std::string what = e.what();
            EXPECT_EQ(what.rfind("anim/bad.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}
