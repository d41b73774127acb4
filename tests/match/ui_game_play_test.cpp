// The head-up display: the one guard of the pause button and the back key, the
// back press that resumes without reopening, the shown values, the notices, the
// rush button and the placement of the controls by the settings.
#include "match_world.h"

#include "engine/core/object.h"
#include "engine/ui/hold_button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "match/ui/second_look.h"
#include "match/ui/ui_controller_manager.h"
#include "match/ui/ui_endless_begin_controller.h"
#include "match/ui/ui_game_play.h"
#include "match/ui/ui_player_ranking.h"
#include "match/ui/ui_ranking.h"
#include "match/ui/ui_timeout.h"
#include "screens/pause_game.h"

using GFramework::GUI::GUIName;
using testing_match::MatchWorld;

namespace {

// Builds a fresh offline match with the tutorial finished and the display allowed to pause, so
// each test starts from the same point. Tests act through taps, keys or direct handler calls, let
// frames pass, then read the match state, the popup and the display's own flags. The mode and
// tutorial values are set before the overlay is built and refreshed.
struct HudTest : ::testing::Test {
    MatchWorld w;
    UIGamePlay* hud = nullptr;

    void SetUp() override {
        w.coordinator->GameplayMode = GameMode::Offline;
        w.coordinator->IsFinishTutorial(true);
        w.SetTutorialSession(-1);
        hud = w.SceneOverlay<UIGamePlay>("UIGamePlay");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use hud without
        // checking it again.
        ASSERT_NE(hud, nullptr);
        hud->RefreshUIGameplay();
        hud->CanShowPausePopup = true;
        w.t.Frames(2);
    }
    bool PauseOpen() { return w.Shown(GUIName::GUI_PauseGameHandler); }
    bool ControlsShown() { return hud->controllerManager->GetObject().ActiveSelf(); }
};

}  // namespace

TEST_F(HudTest, PauseButtonAndBackKeyShareOneGuard) {
    // Neither opens the popup unless the match is being played and the driver allows it.
    for (GameState state : {GameState::End, GameState::Win, GameState::Pausing, GameState::ReadyToPlay}) {
        w.match.state = state;
        ASSERT_TRUE(w.Tap("UIGamePlay", "btnPause"));
        w.Back();
        // Half a second passes before the check, so a popup that opened a little late would still
        // be caught.
        w.Seconds(0.5);
        EXPECT_FALSE(PauseOpen()) << "state " << static_cast<int>(state);
        EXPECT_EQ(w.match.state, state) << "a dead or finished match is never paused";
    }
    w.match.state = GameState::Playing;
    // The state is Playing again, so the flag alone has to stop both the key and the direct call
    // to the pause handler.
    hud->CanShowPausePopup = false;
    w.Back();
    hud->OnRestartClicked();
    w.Seconds(0.5);
    EXPECT_FALSE(PauseOpen()) << "the driver disallowed it";

    hud->CanShowPausePopup = true;
    ASSERT_TRUE(w.Tap("UIGamePlay", "btnPause"));
    w.Seconds(0.5);
    EXPECT_TRUE(PauseOpen());
    EXPECT_EQ(w.match.state, GameState::Pausing) << "an offline match stops";
    EXPECT_FALSE(ControlsShown());
    EXPECT_FALSE(hud->CanShowPausePopup);

    // Resume undoes only its own pause: a match that ended behind the popup stays ended.
    w.match.state = GameState::End;
    ASSERT_TRUE(w.Tap("PauseGame", "OnResumeClicked"));
    w.Seconds(0.5);
    EXPECT_EQ(w.match.state, GameState::End);
    EXPECT_FALSE(PauseOpen());
    // The flag comes back on resume only if the match is being played: here the state is End and
    // it stays false, while a resume that returns to Playing sets it to true.
    EXPECT_FALSE(hud->CanShowPausePopup) << "no pause for a match that is over";

    // Closed by the match (a death closes every view): a later revive may pause again.
    w.match.state = GameState::Playing;
    hud->CanShowPausePopup = true;
    ASSERT_TRUE(w.Tap("UIGamePlay", "btnPause"));
    w.Seconds(0.5);
    w.match.state = GameState::End;
    // The popup goes away without its resume being tapped, so the test itself puts back the state,
    // the controls and the flag before it tries to pause again.
    w.gui->CloseAll();
    w.Seconds(0.5);
    w.match.state = GameState::Playing;
    hud->ShowInputBtn(true);
    hud->CanShowPausePopup = true;
    ASSERT_TRUE(w.Tap("UIGamePlay", "btnPause"));
    w.Seconds(0.5);
    EXPECT_TRUE(PauseOpen()) << "no dead end after a popup the match closed";
}

TEST_F(HudTest, OneBackPressResumesWithoutReopening) {
    // Both orders of hearing the key in a frame: the display older than the popup,
    // then a display built after the popup exists.
    for (int order = 0; order < 2; ++order) {
        if (order == 1) {
            // The first pass has already opened the popup, so the replacement display is the
            // younger of the two. The hud pointer is reassigned because the old display is
            // destroyed, and the new one needs the same refresh and flag that SetUp gave the
            // first.
            w.t->Destroy(hud->GetObject().Parent());
            hud = w.SceneOverlay<UIGamePlay>("UIGamePlay");
            ASSERT_NE(hud, nullptr);
            hud->RefreshUIGameplay();
            hud->CanShowPausePopup = true;
            w.t.Frames(1);
        }
        // The second round shows that a resume leaves everything ready for the next back press to
        // open the popup again.
        for (int round = 0; round < 2; ++round) {
            w.Back();
            w.Seconds(0.5);
            ASSERT_TRUE(PauseOpen()) << "order " << order << " round " << round;
            EXPECT_EQ(w.match.state, GameState::Pausing);
            // The same key opens and closes the popup. If both views answered this one press, the
            // popup would set the state to Playing and the display, hearing the key after it,
            // would find its guard open and pause again.
            w.Back();
            w.Seconds(0.5);
            EXPECT_FALSE(PauseOpen()) << "the press resumed and did not reopen";
            EXPECT_EQ(w.match.state, GameState::Playing);
            EXPECT_TRUE(ControlsShown());
            EXPECT_TRUE(hud->CanShowPausePopup);
        }
    }

    // Resume tapped and back pressed in one frame answer once.
    w.Back();
    w.Seconds(0.5);
    ASSERT_TRUE(PauseOpen());
    auto resume = engine::UiSystem::Get(*w.t.engine).FindTappable("PauseGame", "OnResumeClicked");
    ASSERT_TRUE(resume);
    w.t->Input().Press(0, resume->center);
    w.t.Frames(1);
    // The touch ends and Escape goes down before the same frame runs, so the popup gets two
    // reasons to resume at once. A second answer could reopen the popup or leave the match paused.
    w.t->Input().Release(0);
    w.t->Input().KeyDown(engine::Key::Escape);
    w.t.Frames(1);
    w.t->Input().KeyUp(engine::Key::Escape);
    w.Seconds(0.5);
    EXPECT_FALSE(PauseOpen());
    EXPECT_EQ(w.match.state, GameState::Playing);
}

TEST_F(HudTest, HomeFromThePauseEndsTheMatchOnce) {
    w.coordinator->GameplayMode = GameMode::Offline;
    w.Data().isFinishEndless = false;
    ASSERT_TRUE(w.Tap("UIGamePlay", "btnPause"));
    w.Seconds(0.5);
    w.SetTutorialSession(0);
    auto* popup = w.gui->GetGUI<PauseGame>(GUIName::GUI_PauseGameHandler);
    // The handlers are called back to back with no frame between them, as quick taps might arrive.
    // The first call ends the match; if the late resume still acted, the state would be Playing
    // instead of End.
    popup->OnHomeClicked();
    popup->OnHomeClicked();
    popup->OnResumeClicked();
    EXPECT_EQ(w.match.state, GameState::End) << "resume after home changes nothing";
    EXPECT_TRUE(w.match.cleared);
    EXPECT_FALSE(w.Data().isFinishEndless) << "only an endless run is closed by going home";
}

TEST_F(HudTest, HomeFromThePauseClosesASuspendedEndlessRun) {
    // The mode is what separates this from the plain offline case: going home here must set
    // isFinishEndless, which the other mode leaves false.
    w.coordinator->GameplayMode = GameMode::EndlessOffline;
    w.Data().isFinishEndless = false;
    w.Data().levelEndless = 3;
    ASSERT_TRUE(w.Tap("UIGamePlay", "btnPause"));
    w.Seconds(0.5);
    w.SetTutorialSession(0);
    w.gui->GetGUI<PauseGame>(GUIName::GUI_PauseGameHandler)->OnHomeClicked();
    EXPECT_TRUE(w.Data().isFinishEndless) << "the next endless start begins a new run";
}

TEST_F(HudTest, ShownValues) {
    struct Clock {
        float time;
        const char* text;
        bool red;
    };
    // The text drops the fraction but the colour uses the full time: 10.0 and 10.5 both read
    // 00:10, yet only 10.0 is red. 84 seconds splits into 1 minute and 24 seconds.
    for (Clock c : {Clock{10.0f, "00:10", true}, Clock{10.5f, "00:10", false}, Clock{84, "01:24", false},
                    Clock{0, "00:00", true}}) {
        hud->UpdateTimeSurvive(c.time);
        EXPECT_EQ(hud->TimeSurviveText->Text(), c.text);
        // Red is recognised by a green channel below one half, so the exact tint can change
        // without breaking the test.
        EXPECT_EQ(hud->TimeSurviveText->color.g < 0.5f, c.red) << c.time;
    }
    // Points are cut to a whole number, not rounded: 12.9 shows as 12.
    hud->UpdatePoint(12.9f);
    EXPECT_EQ(hud->PointText->Text(), "Points 12");
    hud->UpdateKill(7);
    EXPECT_EQ(hud->KillText->Text(), "Killed 7");
    hud->OnEndlessGameplay();
    EXPECT_FALSE(hud->KillText->GetObject().ActiveSelf());
    EXPECT_TRUE(hud->PointText->GetObject().ActiveSelf());

    // A banner at the top sends the bars down and the clock below the banner.
    hud->SetEnergyBarPosition(false);
    EXPECT_EQ(hud->energyPart->GetComponent<engine::RectTransform>()->anchorMin.y, 0);
    // The offset grows upwards, so the clock's place under the banner is the smaller value.
    // Without the banner it must rise by more than 80.
    float under = hud->clockPanel->anchoredPosition.y;
    hud->SetEnergyBarPosition(true);
    EXPECT_EQ(hud->energyPart->GetComponent<engine::RectTransform>()->anchorMin.y, 1);
    EXPECT_GT(hud->clockPanel->anchoredPosition.y, under + 80);

    // 15 of 30 is one half, so 6 of a ring's 12 segments are lit. Index 5 is the last bright one
    // and index 6 the first dim one.
    hud->UpdateEnergy(15, 30);
    EXPECT_FLOAT_EQ(hud->EnergySlider->Value(), 0.5f);
    ASSERT_FALSE(hud->energyRings.empty());
    for (auto& ring : hud->energyRings) {
        ASSERT_EQ(ring.size(), 12u);
        auto tint = [&](std::size_t i) { return ring[i]->GetObject().GetComponent<engine::Graphic>()->color; };
        EXPECT_GT(tint(5).g, 0.8f) << "half the ring is lit";
        EXPECT_LT(tint(6).g, 0.5f);
    }
}

TEST_F(HudTest, NoticesRestartAndNeedAnActiveDisplay) {
    hud->StartBossAppearEffect();
    w.Seconds(2);
    hud->StartBossAppearEffect();
    // Four seconds have now passed since the first start. If its timer were still running, it
    // would have hidden the notice at three.
    w.Seconds(2);
    EXPECT_TRUE(hud->BossAppear->ActiveSelf()) << "restarted: three seconds from the second start";
    w.Seconds(1.2);
    EXPECT_FALSE(hud->BossAppear->ActiveSelf());

    hud->StarWinEffect();
    hud->StarGameOverEffect();
    hud->StopAllEffect();
    EXPECT_FALSE(hud->WinGo->ActiveSelf());
    EXPECT_TRUE(hud->GameOverGo->ActiveSelf()) << "the game-over notice is left running";

    hud->GetObject().SetActive(false);
    hud->StartInkEffect();
    hud->GetObject().SetActive(true);
    EXPECT_FALSE(hud->InkOnCamera->ActiveSelf()) << "started while the display was hidden: nothing";
}

TEST_F(HudTest, RushButtonReportsPressAndReleaseFromTouchAndKey) {
    std::vector<bool> rush;
    hud->OnRushAction.Add(hud, [&](bool on) { rush.push_back(on); });
    glm::vec2 at = hud->controllerManager->CurSpeedBtnSelect->GetObject().GetComponent<engine::RectTransform>()->WindowCenter();
    glm::vec2 stick = hud->CurrentJoystick()->background->WindowCenter();
    // Pointer 0 keeps hold of the stick while pointer 1 presses the rush button, so neither
    // control may take the other's touch.
    w.t->Input().Press(0, stick);
    w.t->Input().Press(1, at);
    w.t.Frames(1);
    w.t->Input().Move(0, stick + glm::vec2(60, 0));
    w.t.Frames(1);
    EXPECT_TRUE(hud->CurrentJoystick()->isOnHandle()) << "steering and rushing together";
    EXPECT_GT(hud->CurrentJoystick()->Direction().x, 0.3f);
    w.t->Input().Release(1);
    w.t.Frames(1);
    w.t->Input().KeyDown(engine::Key::Space);
    w.t.Frames(1);
    w.t->Input().KeyUp(engine::Key::Space);
    w.t.Frames(1);
    w.t->Input().Release(0);
    w.t.Frames(1);
    // One entry per change: the touch gives true and false, then Space gives true and false. The
    // button stays held over two frames, yet true is reported once.
    EXPECT_EQ(rush, (std::vector<bool>{true, false, true, false}));

    // Pausing while the rush is held lets it go.
    w.t->Input().KeyDown(engine::Key::Space);
    w.t.Frames(1);
    hud->OnRestartClicked();
    w.t.Frames(1);
    // Space is still down at this point, so the false comes from the pause and not from the key.
    EXPECT_EQ(rush.back(), false);
    w.t->Input().KeyUp(engine::Key::Space);
}

TEST_F(HudTest, ControlsFollowTheSettings) {
    UIControllerManager& c = *hud->controllerManager;
    struct Case {
        bool dynamicStick, dynamicButton, swap;
    };
    // The stick, the button and the side are chosen by separate switches, so the cases mix them.
    // Stick and button must end up on opposite sides of the middle of the screen each time.
    for (Case k : {Case{false, false, false}, Case{true, false, false}, Case{false, true, true}, Case{true, true, true}}) {
        c.Apply(k.dynamicStick, k.dynamicButton, k.swap);
        w.t.Frames(1);
        EXPECT_EQ(c.RootDynamicJoystick->ActiveSelf(), k.dynamicStick);
        EXPECT_EQ(c.RootFixedJoystick->ActiveSelf(), !k.dynamicStick);
        EXPECT_EQ(c.JoystickInfo(), k.dynamicStick ? c.DynamicJoystick.Get() : c.FixedJoystick.Get());
        EXPECT_EQ(c.CurSpeedBtnSelect.Get(), k.dynamicButton ? c.DynamicSpeedBtn.Get() : c.FixedSpeedBtn.Get());
        float stickX = c.CurrentJoystick->WindowCenter().x;
        float buttonX = c.CurrentSpeedBtn->WindowCenter().x;
        float middle = static_cast<float>(w.t->Screen().width) / 2;
        EXPECT_EQ(stickX < middle, !k.swap) << "the stick is on the left unless swapped";
        EXPECT_EQ(buttonX > middle, !k.swap);
    }
    w.Data().EnableDynamicController = true;
    hud->RefreshUIGameplay();
    EXPECT_EQ(c.JoystickInfo(), c.DynamicJoystick.Get()) << "read from the saved settings";
}

TEST_F(HudTest, TopFiveRowsFillFromTheTopAndOnlyTheLeaderWearsACrown) {
    UIRanking& ranking = *hud->uiRanking;
    ASSERT_EQ(ranking.listRanking.size(), 5u);
    // Three entries for five rows: rows 0 to 2 are filled in the order given and rows 3 and 4 are
    // blanked.
    ranking.UpdateRanking({{"101", 40, "Marlo"}, {"0", 12, "You"}, {"102", 3, "Suki"}});
    EXPECT_EQ(ranking.listRanking[0]->UI_Name->Text(), "Marlo");
    EXPECT_EQ(ranking.listRanking[1]->UI_Point->Text(), "12");
    EXPECT_EQ(ranking.listRanking[3]->UI_Name->Text(), "");
    EXPECT_EQ(ranking.listRanking[4]->UI_Point->Text(), "");
    EXPECT_TRUE(ranking.listRanking[0]->Crown->ActiveSelf());
    // Crown is null on this row, so code that goes through the rows has to test it before use.
    EXPECT_FALSE(ranking.listRanking[1]->Crown) << "only the first row has a crown";
    ranking.UpdateRanking({});
    EXPECT_FALSE(ranking.listRanking[0]->Crown->ActiveSelf()) << "an empty row hides its crown";
}

TEST_F(HudTest, EndlessLevelNumberInDigits) {
    auto* level = hud->EndlessBeginGo->GetComponent<UIEndlessBeginController>();
    ASSERT_NE(level, nullptr);
    struct Case {
        int saved;
        const char* first;
        const char* second;
        float secondAlpha;
    };
    // The number shown is the saved level plus one, held at 99: 0 gives 1, 9 gives 10, 41 gives 42
    // and 99 stays 99. A single digit goes into Imgx10, and Imgx0 is made fully transparent.
    for (Case c : {Case{0, "hud/digit_1", nullptr, 0}, Case{9, "hud/digit_1", "hud/digit_0", 1},
                   Case{41, "hud/digit_4", "hud/digit_2", 1}, Case{99, "hud/digit_9", "hud/digit_9", 1}}) {
        w.Data().levelEndless = c.saved;
        // Activating the object is what fills in the digits, so the saved level is set first and
        // the object is switched off again after each case.
        hud->EndlessBeginGo->SetActive(true);
        EXPECT_EQ(level->Imgx10->SpriteName(), c.first) << c.saved;
        if (c.second) EXPECT_EQ(level->Imgx0->SpriteName(), c.second) << c.saved;
        EXPECT_EQ(level->Imgx0->color.a, c.secondAlpha) << c.saved;
        hud->EndlessBeginGo->SetActive(false);
    }
}

TEST_F(HudTest, TimeoutPanelDeclinesByItselfAndAnswersOnce) {
    UITimeout& timeout = *hud->uiTimeout;
    std::vector<bool> answers;
    timeout.Show({hud, [&](bool accepted) { answers.push_back(accepted); }});
    EXPECT_EQ(timeout.timeCounterText->Text(), "6");
    EXPECT_FALSE(timeout.noGo->ActiveSelf());
    // The count starts at 6. After 3.9 seconds 2.1 are left and the decline button is still
    // hidden; 0.2 later 1.9 are left and it shows.
    w.Seconds(3.9);
    EXPECT_FALSE(timeout.noGo->ActiveSelf());
    w.Seconds(0.2);
    EXPECT_TRUE(timeout.noGo->ActiveSelf()) << "two seconds left";
    // This brings the total to 6.2 seconds, past the end of the count, so the panel answers false
    // by itself and hides. The two clicks that follow must add nothing to the list.
    w.Seconds(2.1);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_FALSE(timeout.GetObject().ActiveSelf());
    timeout.OnBuyClicked();
    timeout.OnNoClicked();
    EXPECT_EQ(answers, (std::vector<bool>{false})) << "after the count ran out nothing more answers";
}
