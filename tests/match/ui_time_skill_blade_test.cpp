// The blade-skill button and its cooldown on the head-up display: a press (tap or
// E) holds the button while the skill runs; its end starts the cooldown, drawn as
// a pie and seconds over the button, which can be pressed again only once the
// cooldown has run out; a reset by the match (the player died) readies it at once.
#include "match_world.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "match/ui/ui_game_play.h"
#include "match/ui/ui_time_skill_blade.h"

using testing_match::MatchWorld;

namespace {

struct SkillButtonTest : ::testing::Test {
    MatchWorld w;
    UIGamePlay* hud = nullptr;
    UITimeSkillBlade* timer = nullptr;
    int fired = 0;

    void SetUp() override {
        w.coordinator->GameplayMode = GameMode::Offline;
        w.coordinator->IsFinishTutorial(true);
        w.SetTutorialSession(-1);
        w.match.mode = MapMode::Relic;
        w.match.cooldownBladeSkill = 6;
        hud = w.SceneOverlay<UIGamePlay>("UIGamePlay");
        ASSERT_NE(hud, nullptr);
        hud->RefreshUIGameplay();
        hud->activeSkillBtn->SetActive(true);
        hud->OnActiveSkillAction.Add(hud, [this] { ++fired; });
        timer = hud->timeSkillBlade.Get();
        ASSERT_NE(timer, nullptr);
        w.t.Frames(2);
    }
    bool Usable() { return hud->activeSkillBtn->GetComponent<engine::Button>()->interactable; }
    void KeyE() {
        w.t->Input().KeyDown(engine::Key::E);
        w.t.Frames(1);
        w.t->Input().KeyUp(engine::Key::E);
        w.t.Frames(1);
    }
    // What the match does when the player's skill runs out.
    void SkillEnds() {
        timer->isCountDown = true;
        timer->isActive = false;
        timer->Init();
    }
};

}  // namespace

TEST_F(SkillButtonTest, APressHoldsTheButtonUntilTheCooldownHasRunOut) {
    ASSERT_TRUE(timer->activeBtn) << "the timer sits on its button";
    ASSERT_TRUE(timer->GetObject().ActiveInHierarchy());
    ASSERT_TRUE(Usable());
    ASSERT_TRUE(w.Tap("UIGamePlay", "activeSkillBtn"));
    w.t.Frames(1);  // the click lands as the touch ends; the timer sees it next frame
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(timer->isActive);
    EXPECT_FALSE(Usable());
    EXPECT_FLOAT_EQ(timer->TimeSlider->Value(), 1) << "held full while the skill runs";
    KeyE();
    EXPECT_EQ(fired, 1) << "E does nothing while the skill runs";

    SkillEnds();
    w.Seconds(3);
    EXPECT_FALSE(Usable());
    EXPECT_TRUE(timer->CooldownPie->GetObject().ActiveSelf());
    EXPECT_NEAR(timer->CooldownPie->fillAmount, 0.5f, 0.02f) << "half the cooldown left";
    EXPECT_NEAR(timer->TimeSlider->Value(), 0.5f, 0.02f);
    EXPECT_EQ(timer->CooldownText->Text(), "3");
    KeyE();
    EXPECT_EQ(fired, 1) << "nor while it cools down";
    w.Seconds(3.1);
    EXPECT_TRUE(Usable());
    EXPECT_FALSE(timer->isCountDown);
    EXPECT_FALSE(timer->CooldownPie->GetObject().ActiveSelf());
    KeyE();
    EXPECT_EQ(fired, 2) << "E fires it as a tap does";
    EXPECT_FALSE(Usable());
}

TEST_F(SkillButtonTest, AResetDuringTheCooldownReadiesTheButton) {
    ASSERT_TRUE(w.Tap("UIGamePlay", "activeSkillBtn"));
    SkillEnds();
    w.Seconds(1);
    ASSERT_FALSE(Usable());
    timer->ReadyStatus();  // the player died; after the revive the skill is ready
    w.t.Frames(2);
    EXPECT_TRUE(Usable());
    EXPECT_FALSE(timer->isActive);
    EXPECT_FALSE(timer->isCountDown);
}
