// Element animations: passes and their events, counting text, forced ends.
#include "../test_engine.h"

#include "engine/core/object.h"
#include "framework/gui/gui_animation.h"

#include <gtest/gtest.h>

using namespace GFramework::GUI;

namespace {
// Plays one animation component on a fresh object and counts how often its begin and end events
// fire. Make gives it a curve that rises from 0 to 1 in 0.1 s, about 6 frames a pass, and hooks
// both events to the counters. Each test then picks a type and play mode, starts it with
// PlayGUIAnimation and runs frames until the counts and the final pose can be checked.
struct Counted {
    int begins = 0, ends = 0;
};
GUIAnimation* Make(testing_support::TestEngine& t, Counted& c) {
    auto* a = t->CreateObject("elem")->AddComponent<GUIAnimation>();
    a->animCurve = AnimationCurve({{0, 0, 1, 1}, {0.1f, 1, 1, 1}});
    // The handlers hold a reference to the counters, so those must live as long as the animation
    // can still raise events.
    a->AnimationBeginEvent.Add(nullptr, [&c] { ++c.begins; });
    a->AnimationEndEvent.Add(nullptr, [&c] { ++c.ends; });
    return a;
}
}  // namespace

TEST(GUIAnimation, SeveralPassesRaiseBeginAndEndForEachAndResetThePose) {
    // Both values of isPlayCoroutine must give the same counts and final pose.
    for (bool routine : {false, true}) {
        testing_support::TestEngine t;
        Counted c;
        GUIAnimation* a = Make(t, c);
        a->animType = GUIAnimType::MoveHorizontal;
        a->moveDistance = 50;
        a->playType = GUIAnimPlayType::Several;
        a->loopCount = 3;
        a->isPlayCoroutine = routine;
        a->GetObject().transform.localPosition = {10, 0, 0};
        a->PlayGUIAnimation({});
        // Three passes need about 18 frames, so 60 leave ample room and would also reveal a fourth
        // pass.
        t.Frames(60);
        EXPECT_EQ(c.begins, 3) << routine;
        EXPECT_EQ(c.ends, 3) << routine;
        EXPECT_FALSE(a->IsPlaying());
        EXPECT_EQ(a->GetObject().transform.localPosition, glm::vec3(10, 0, 0)) << "isResetPos puts it back";
    }
}

TEST(GUIAnimation, LoopRunsUntilForcedToItsEnd) {
    testing_support::TestEngine t;
    Counted c;
    GUIAnimation* a = Make(t, c);
    a->animType = GUIAnimType::Zoom;
    a->zoomScale = 1;
    a->playType = GUIAnimPlayType::Loop;
    a->PlayGUIAnimation({});
    t.Frames(120);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_GT(c.ends, 10);
    // Taken just before the forced end, so that exactly one more end event can be checked however
    // many passes have run.
    int ends = c.ends;
    a->ForceEndAnim();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(c.ends, ends + 1);
    EXPECT_EQ(a->GetObject().transform.localScale, glm::vec3(2)) << "the end-of-pass value: zoom x (1 + 1)";
}

TEST(GUIAnimation, CountingRoundsHalvesToEvenAndNonBooleanParametersAreIgnored) {
    testing_support::TestEngine t;
    Counted c;
    GUIAnimation* a = Make(t, c);
    a->animType = GUIAnimType::ScrollInt;
    a->fromInt = 0;
    a->toInt = 5;
    // 0.5 x 5 = 2.5 goes down to 2, and 0.7 x 5 = 3.5 goes up to 4. Rounding halves up would give
    // 3 for the first, and cutting off would give 3 for the second.
    EXPECT_EQ(a->CountText(0.5f), "2");
    EXPECT_EQ(a->CountText(0.7f), "4");
    a->isReverseAnim = true;
    // Parameters go by position: the unusable first one is skipped, while the second is still
    // applied and turns isResetPos off.
    a->PlayGUIAnimation({std::string("yes"), false});
    EXPECT_TRUE(a->isReverseAnim) << "a first parameter that is not a bool leaves it";
    EXPECT_FALSE(a->isResetPos);
}
