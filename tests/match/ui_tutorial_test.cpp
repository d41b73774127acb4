// The first-match overlay: its steps in order, what it tells the match driver at
// each change, the 3-second timers, and taps, presses and keys in any order that
// neither skip a step nor run one twice.
#include "match_world.h"

#include "engine/core/object.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "framework/components/desktop_only.h"
#include "platform/device.h"
#include "match/ui/mermaid_guide.h"
#include "match/ui/ui_tutorial.h"

using testing_match::MatchWorld;
using Step = UITutorial::TutorialStep;

namespace {

struct Report {
    int step;
    bool pause;
    bool operator==(const Report&) const = default;
};

struct TutorialTest : ::testing::Test {
    MatchWorld w;
    UITutorial* tut = nullptr;
    std::vector<Report> reports;
    std::vector<bool> rush;

    void SetUp() override {
        tut = w.SceneOverlay<UITutorial>("UITutorial");
        ASSERT_NE(tut, nullptr);
        tut->OnRushAction.Add(w.coordinator, [this](bool on) { rush.push_back(on); });
        tut->Init({w.coordinator, [this](int step, bool pause) { reports.push_back({step, pause}); }});
        w.t.Frames(1);
    }
    bool PanelShown(int i) { return tut->StepGameobject[i]->ActiveSelf(); }
    bool GuideShown(int i) { return tut->StepGameobject[i]->FindDeep("npc")->ActiveSelf(); }
    glm::vec2 RushAt() { return tut->RushButton->GetComponent<engine::RectTransform>()->WindowCenter(); }
    glm::vec2 StickAt(engine::Joystick* j) { return j->background->WindowCenter(); }
};

}  // namespace

TEST_F(TutorialTest, StepsRunInOrderWithTheirPausesAndTimers) {
    EXPECT_EQ(tut->curTutorialStep, Step::step1_gameplay);
    EXPECT_TRUE(PanelShown(0));
    EXPECT_TRUE(tut->MermaidAnim->CrownShown());
    w.Seconds(10);
    EXPECT_TRUE(reports.empty()) << "the greeting waits for the player";

    ASSERT_TRUE(w.Tap("UITutorial", "OnFinishStep1"));
    EXPECT_EQ(reports, (std::vector<Report>{{1, true}})) << "a paused steering prompt";
    EXPECT_TRUE(PanelShown(1));
    EXPECT_FALSE(PanelShown(0));
    EXPECT_FALSE(tut->MermaidAnim->CrownShown());
    EXPECT_TRUE(tut->Joystick1->GetObject().ActiveInHierarchy());
    EXPECT_EQ(tut->Joystick.Get(), tut->Joystick1.Get());

    // Taking the stick starts the 3 s of steering, unpaused.
    w.t->Input().Press(0, StickAt(tut->Joystick1.Get()));
    w.t.Frames(2);
    EXPECT_EQ(reports.back(), (Report{1, false}));
    EXPECT_FALSE(GuideShown(1)) << "the guide steps aside";
    w.t->Input().Move(0, StickAt(tut->Joystick1.Get()) + glm::vec2(0, -80));
    w.Seconds(2.9);
    EXPECT_EQ(reports.size(), 2u);
    w.Seconds(0.2);
    w.t->Input().Release(0);
    w.t.Frames(1);
    EXPECT_EQ(reports.back(), (Report{2, true})) << "three seconds later: a paused rush prompt";
    EXPECT_TRUE(PanelShown(2));

    // Holding the rush button starts the 3 s of rushing; the match is told of it.
    w.t->Input().Press(1, RushAt());
    w.t.Frames(1);
    EXPECT_EQ(reports.back(), (Report{2, false}));
    EXPECT_EQ(tut->Joystick.Get(), tut->Joystick2.Get()) << "the second stick steers now";
    EXPECT_EQ(rush, (std::vector<bool>{true}));
    w.Seconds(3.1);
    EXPECT_EQ(reports.back(), (Report{3, true})) << "a paused wrap-up";
    EXPECT_EQ(rush, (std::vector<bool>{true, false})) << "the rush button went with its panel";
    EXPECT_TRUE(PanelShown(3));
    EXPECT_TRUE(tut->MermaidAnim->CrownShown());
    w.t->Input().Release(1);
    w.Seconds(3.1);
    EXPECT_EQ(reports.back(), (Report{4, false}));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(PanelShown(i)) << i;
    EXPECT_EQ(reports.size(), 6u);
}

TEST_F(TutorialTest, EntriesOutOfOrderOrTwiceDoNothing) {
    // Every later entry before its step, then the greeting twice.
    tut->OnStartStep2();
    tut->OnFinishStep2();
    tut->OnStartStep3();
    tut->OnFinishStep3();
    tut->OnFinishTutorial();
    EXPECT_TRUE(reports.empty());
    tut->OnFinishStep1();
    tut->OnFinishStep1();
    EXPECT_EQ(reports, (std::vector<Report>{{1, true}}));
    tut->OnFinishStep2();  // steering has not started
    EXPECT_EQ(reports.size(), 1u);

    // Steering keys start the step as a finger does; an early finish stops the timer.
    w.t->Input().KeyDown(engine::Key::W);
    w.t.Frames(1);
    w.t->Input().KeyUp(engine::Key::W);
    EXPECT_EQ(reports.back(), (Report{1, false}));
    tut->OnStartStep2();
    tut->OnFinishStep2();
    EXPECT_EQ(reports.size(), 3u);
    w.Seconds(3.5);
    EXPECT_EQ(reports.size(), 3u) << "the stopped timer does not finish the step again";
    EXPECT_EQ(tut->curTutorialStep, Step::step3_btnrush);

    // Space holds the rush button too; pressing it again and again starts one step.
    for (int i = 0; i < 3; ++i) {
        w.t->Input().KeyDown(engine::Key::Space);
        w.t.Frames(1);
        w.t->Input().KeyUp(engine::Key::Space);
        w.t.Frames(1);
    }
    EXPECT_EQ(reports.back(), (Report{2, false}));
    EXPECT_EQ(reports.size(), 4u);
    EXPECT_EQ(rush, (std::vector<bool>{true, false, true, false, true, false}));
    w.Seconds(6.5);
    EXPECT_EQ(reports.back(), (Report{4, false}));
    EXPECT_EQ(reports.size(), 6u);
    tut->OnFinishTutorial();
    tut->OnFinishStep1();
    EXPECT_EQ(reports.size(), 6u) << "a finished tutorial stays finished";
}

TEST_F(TutorialTest, TheStepTimerStandsStillWhileTimeDoes) {
    tut->OnFinishStep1();
    tut->OnStartStep2();
    w.t->SetTimeScale(0);
    w.Seconds(5);
    EXPECT_EQ(tut->curTutorialStep, Step::step2_joystick);
    w.t->SetTimeScale(1);
    w.Seconds(3.1);
    EXPECT_EQ(tut->curTutorialStep, Step::step3_btnrush);
}

TEST_F(TutorialTest, ADesktopBuildNamesTheSteeringKeysBesideTheStick) {
    ASSERT_TRUE(platform::IsDesktopBuild()) << "this build is the desktop one";
    ASSERT_TRUE(w.Tap("UITutorial", "OnFinishStep1"));
    w.t.Frames(1);
    std::vector<engine::Object*> hints;
    for (DesktopOnly* d : w.t->FindComponents<DesktopOnly>())
        if (d->GetObject().ActiveInHierarchy()) hints.push_back(&d->GetObject());
    ASSERT_EQ(hints.size(), 1u) << "the steering prompt's keys";
    engine::Rect hint = hints[0]->GetComponent<engine::RectTransform>()->WindowBounds();
    engine::Rect stick = tut->Joystick1->background->WindowBounds();
    EXPECT_GE(hint.min.x, stick.max.x) << "beside the stick, not over it";
    // The hand that shows the drag sweeps to the right of the stick; it stops short of the keys.
    engine::Object* hand = tut->Joystick1->background->GetObject().FindDeep("hand");
    ASSERT_NE(hand, nullptr);
    for (int i = 0; i < 240; ++i) {
        w.t.Frames(1);
        EXPECT_LE(hand->GetComponent<engine::RectTransform>()->WindowBounds().max.x, hint.min.x);
    }
}
