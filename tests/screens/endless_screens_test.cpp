// The endless mode's views: the explanations' progress over a player's runs, the
// game-over pages, the companion popup's bonus line, the time-out offer's
// countdown, and the endless result screen's words, ways on and companions.
#include "../match/match_world.h"
#include "../support/saved_document_access.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/gui/gui_name.h"
#include "save/player_prefs_helper.h"
#include "screens/endless/bonus_mini_fish_popup.h"
#include "screens/endless/end_game_endless.h"
#include "screens/endless/endless_tutorial.h"
#include "screens/endless/timeout_popup.h"
#include "screens/result_ocean_calls.h"

using GFramework::GUI::GUIName;
using testing_match::MatchWorld;

namespace {

// The explanation's progress is cached behind static functions, outside any view, so it would
// outlive a test. It is dropped in the constructor and again in the destructor, so that no count
// leaks in from an earlier test or out to a later one.
struct EndlessViewsTest : ::testing::Test {
    MatchWorld w;
    EndlessViewsTest() { EndlessTutorial::ForgetCache(); }
    ~EndlessViewsTest() override { EndlessTutorial::ForgetCache(); }

    // Gives the saved document for direct editing. The tests fill it before they show a view, so
    // that the view finds the values when it opens.
    UserData& Doc() { return EditDocument(*w.service); }
    // Without data the record is left out of the arguments altogether, which is not the same as
    // passing a default one: the game-over test relies on this to see the earlier text kept. The
    // half second lets the opening finish before anything is pressed.
    EndlessTutorial* OpenTutorial(EndlessTutorial::State state, std::optional<EndlessTutorial::Data> data = {}) {
        if (data)
            w.gui->ShowGUI(GUIName::GUI_EndlessTutorialHandler, {state, *data});
        else
            w.gui->ShowGUI(GUIName::GUI_EndlessTutorialHandler, {state});
        w.Seconds(0.5);
        return w.gui->GetGUI<EndlessTutorial>(GUIName::GUI_EndlessTutorialHandler);
    }
    bool Shown(int id) { return w.Shown(id); }
};

}  // namespace

TEST_F(EndlessViewsTest, TheGamePlayMessagesFollowTheRunsAndTheCountIsStored) {
    ASSERT_TRUE(EndlessTutorial::CanShowGamePlayTutorial()) << "a first endless start";
    int finished = 0;
    EndlessTutorial::Data data;
    data.OnGamePlayFinished = {w.coordinator, [&] { ++finished; }};
    EndlessTutorial* view = OpenTutorial(EndlessTutorial::State::GamePlay, data);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gamePlayMessage->Key(), "ID_GUI_TUTORIAL_ENDLESS1_1");
    EXPECT_TRUE(view->gamePlayGroup->ActiveSelf());
    EXPECT_FALSE(view->gameOverGroup->ActiveSelf());
    ASSERT_TRUE(w.Tap("EndlessTutorial", "OnGamePlayFinished"));
    w.Seconds(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Shown(GUIName::GUI_EndlessTutorialHandler));
    // Read from the preferences and not through the class, so this proves that confirming the
    // message stored the count and did not only change the cached value.
    EXPECT_EQ(PlayerPrefsHelper::GetInt(EndlessTutorial::kGamePlayCountKey), 1);
    EXPECT_FALSE(EndlessTutorial::CanShowGamePlayTutorial());

    // The first death of a run makes the second message due; later deaths change nothing.
    EndlessTutorial::SetPlayerDead();
    EndlessTutorial::SetPlayerDead();
    // The first death moved the count from 1 to 2, and the second found 2 and left it there.
    EXPECT_EQ(EndlessTutorial::GamePlayCount(), 2);
    view = OpenTutorial(EndlessTutorial::State::GamePlay, data);
    EXPECT_EQ(view->gamePlayMessage->Key(), "ID_GUI_TUTORIAL_ENDLESS3_1");
    w.Back();
    w.Seconds(0.5);
    EXPECT_EQ(finished, 2) << "the back key presses the button in view";
    // Confirming the second message ends the series. The whole path is 0 at the start, 1 after the
    // first confirmation, 2 after a death and 3 after the second confirmation; from 3 no death
    // moves it.
    EXPECT_EQ(EndlessTutorial::GamePlayCount(), 3);
    EndlessTutorial::SetPlayerDead();
    EXPECT_EQ(EndlessTutorial::GamePlayCount(), 3);
    EXPECT_FALSE(EndlessTutorial::CanShowGamePlayTutorial());
}

TEST_F(EndlessViewsTest, ADeathCountsOnlyAfterTheFirstMessageWasConfirmedAndTheCountWasRead) {
    // This read also loads the cache, so the death below is ignored because the count is 0 and not
    // because the count is still unread.
    EXPECT_EQ(EndlessTutorial::GamePlayCount(), 0);
    EndlessTutorial::SetPlayerDead();
    EXPECT_EQ(EndlessTutorial::GamePlayCount(), 0) << "message 1 shows again next time";

    // Writing the preference directly and then dropping the cache imitates a new process with a
    // stored count of 1. The next death comes before any read and must leave the stored value
    // alone.
    PlayerPrefsHelper::SetInt(EndlessTutorial::kGamePlayCountKey, 1);
    EndlessTutorial::ForgetCache();
    EndlessTutorial::SetPlayerDead();
    EXPECT_EQ(PlayerPrefsHelper::GetInt(EndlessTutorial::kGamePlayCountKey), 1) << "not read in this process yet";
    // Asking for the count loads it, and that is what lets the next death raise it from 1 to 2.
    EXPECT_EQ(EndlessTutorial::GamePlayCount(), 1);
    EndlessTutorial::SetPlayerDead();
    EXPECT_EQ(PlayerPrefsHelper::GetInt(EndlessTutorial::kGamePlayCountKey), 2);
}

TEST_F(EndlessViewsTest, TheGameOverPagesNameTheLevelAndEndTheExplanationForGood) {
    struct Case {
        int round;
        const char* key;
        std::vector<std::string> args;
    };
    // Round 1 has a text of its own without a number, while round 4 uses the 1A text with the
    // level put in.
    for (const Case& c : {Case{1, "ID_GUI_TUTORIAL_ENDLESS2_1", {}}, Case{4, "ID_GUI_TUTORIAL_ENDLESS2_1A", {"4"}}}) {
        SCOPED_TRACE(c.round);
        EndlessTutorial::Data data;
        data.Round = c.round;
        EndlessTutorial* view = OpenTutorial(EndlessTutorial::State::GameOver, data);
        EXPECT_EQ(view->gameOverMessage->Key(), c.key);
        if (!c.args.empty()) EXPECT_NE(view->gameOverMessage->Text().find("4"), std::string::npos) << view->gameOverMessage->Text();
        EXPECT_TRUE(view->gameOverStep1->ActiveSelf());
        EXPECT_FALSE(view->gameOverStep2->ActiveSelf());
        // Hiding the view from outside skips its pages, so the explanation is not marked as seen.
        // The check after the loop depends on both cases closing this way.
        w.gui->HideGUI(GUIName::GUI_EndlessTutorialHandler);
        w.Seconds(0.5);
    }
    EXPECT_TRUE(EndlessTutorial::CanShowGameOverTutorial()) << "closed another way, it stays due";

    // Opened without a record it keeps the last text; the back key turns the pages.
    EndlessTutorial* view = OpenTutorial(EndlessTutorial::State::GameOver);
    // The last case of the loop was round 4, so its key is the one still on the label.
    EXPECT_EQ(view->gameOverMessage->Key(), "ID_GUI_TUTORIAL_ENDLESS2_1A");
    // The first press only turns to the second page and the view stays open; the second press, on
    // that page, finishes the explanation and closes it.
    w.Back();
    w.Seconds(0.2);
    EXPECT_TRUE(view->gameOverStep2->ActiveSelf());
    EXPECT_TRUE(Shown(GUIName::GUI_EndlessTutorialHandler));
    w.Back();
    w.Seconds(0.5);
    EXPECT_FALSE(Shown(GUIName::GUI_EndlessTutorialHandler));
    EXPECT_FALSE(EndlessTutorial::CanShowGameOverTutorial());
    // The fallback passed here is 1, so a missing key would fail the check: the 0 must really have
    // been stored.
    EXPECT_EQ(PlayerPrefsHelper::GetInt(EndlessTutorial::kCanShowGameOverKey, 1), 0);
}

TEST_F(EndlessViewsTest, TheCompanionPopupGrowsItsBonusLineAndClosesOnceByItsButtonOrTheBackKey) {
    struct Line {
        int occurrences, lines, index;
    };
    // The index is the number of occurrences less one, kept between 0 and the last line. Three
    // occurrences with two lines give 1, five with three lines give 2, and none at all still gives
    // 0.
    for (Line l : {Line{1, 3, 0}, Line{3, 2, 1}, Line{2, 3, 1}, Line{5, 3, 2}, Line{0, 3, 0}})
        EXPECT_EQ(BonusMiniFishPopup::BonusLineIndex(l.occurrences, l.lines), l.index) << l.occurrences << " " << l.lines;

    // The companion is listed twice with another one in between. Only its own entries count, so
    // two occurrences give index 1 and the key ends in _1.
    Doc().listEndlessMiniFish = {"robotfish", "sushifish", "robotfish"};
    int closed = 0;
    BonusMiniFishPopup::Data data;
    data.FishId = "robotfish";
    data.IsFirstMiniFish = false;
    data.OnClose = {w.coordinator, [&] { ++closed; }};
    w.gui->ShowGUI(GUIName::GUI_BonusMiniFishHandler, {data});
    w.Seconds(0.5);
    auto* popup = w.gui->GetGUI<BonusMiniFishPopup>(GUIName::GUI_BonusMiniFishHandler);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->passiveSkillText->Key(), "ID_MINIFISH_robotfish_1");
    EXPECT_EQ(popup->TitleText->Key(), "ID_GUI_ENDLESS_INTRO");
    EXPECT_FALSE(popup->ContentText->GetObject().ActiveSelf()) << "not the run's first companion";
    // Both presses come before any time passes, so the second one reaches a popup that is already
    // closing and must not call OnClose again.
    w.Back();
    w.Back();
    w.Seconds(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown(GUIName::GUI_BonusMiniFishHandler));

    // The same popup object is shown a second time, and the pointer from the first showing is
    // still used. Its texts must follow the new data, with one occurrence giving index 0, and its
    // one-time close must be armed again, so closed goes on to 2.
    Doc().listEndlessMiniFish = {"sushifish"};
    data.FishId = "sushifish";
    data.IsFirstMiniFish = true;
    w.gui->ShowGUI(GUIName::GUI_BonusMiniFishHandler, {data});
    w.Seconds(0.5);
    EXPECT_EQ(popup->passiveSkillText->Key(), "ID_MINIFISH_sushifish_0");
    EXPECT_TRUE(popup->ContentText->GetObject().ActiveSelf());
    EXPECT_EQ(popup->ContentText->Key(), "ID_GUI_ENDLESS_CONTENT");
    ASSERT_TRUE(w.Tap("BonusMiniFishPopup", "OnClickClose"));
    EXPECT_EQ(closed, 2);
}

TEST_F(EndlessViewsTest, TheTimeoutOfferShowsSkipAfterThreeSecondsAndSkipsItselfAtFive) {
    int skips = 0, revives = 0;
    Timeout::Data data;
    data.OnSkip = {w.coordinator, [&] { ++skips; }};
    data.OnRevive = {w.coordinator, [&] { ++revives; }};
    w.gui->ShowGUI(GUIName::GUI_TimeoutHandler, {data});
    // Only one frame passes here, because the times below are measured from the moment the offer
    // opens.
    w.t.Frames(1);
    auto* popup = w.gui->GetGUI<Timeout>(GUIName::GUI_TimeoutHandler);
    ASSERT_NE(popup, nullptr);
    // The steps sit close around the limits: 2.95 seconds is just short of three, 0.2 more makes
    // about 3.15, and 2.0 more makes about 5.15, just past the end of the countdown.
    w.Seconds(2.95);
    EXPECT_FALSE(popup->btnSkip->ActiveSelf());
    w.Seconds(0.2);
    EXPECT_TRUE(popup->btnSkip->ActiveSelf());
    w.Seconds(2.0);
    EXPECT_EQ(skips, 1) << "its countdown's end skips";
    EXPECT_EQ(revives, 0);
    w.Seconds(0.5);
    EXPECT_FALSE(Shown(GUIName::GUI_TimeoutHandler));
}

TEST_F(EndlessViewsTest, AFailedVideoLeavesTheTimeoutOfferOpenAndPausedAndSkipStillWorks) {
    int skips = 0, revives = 0;
    Timeout::Data data;
    data.OnSkip = {w.coordinator, [&] { ++skips; }};
    data.OnRevive = {w.coordinator, [&] { ++revives; }};
    w.gui->ShowGUI(GUIName::GUI_TimeoutHandler, {data});
    w.Seconds(1.0);
    auto* popup = w.gui->GetGUI<Timeout>(GUIName::GUI_TimeoutHandler);
    popup->OnClickRevive();
    // The test plays the ad service's part: it takes the loading cover away and then gives the
    // answer itself by calling the callback that the revive request left behind.
    w.ads->HideLoading();
    w.ads->FinishVideoAdsRewardCallback(false, "no fill");
    // Taken after the failure. The six seconds that follow are longer than the whole five-second
    // offer, so a countdown still running would change this value and also raise skips.
    float at = popup->curCountdown;
    w.Seconds(6.0);
    EXPECT_FLOAT_EQ(popup->curCountdown, at) << "paused";
    // The failure may bring up a message window, so either window counts as the offer not having
    // been lost.
    EXPECT_TRUE(Shown(GUIName::GUI_TimeoutHandler) || w.Shown(GUIName::GUI_MessagePopupHandler));
    EXPECT_EQ(skips + revives, 0);
    popup->OnClickSkip();
    popup->OnClickSkip();
    EXPECT_EQ(skips, 1);
}

TEST_F(EndlessViewsTest, AVideoClosedEarlyLetsTheTimeoutOfferAskAgain) {
    int revives = 0;
    Timeout::Data data;
    data.OnRevive = {w.coordinator, [&] { ++revives; }};
    w.gui->ShowGUI(GUIName::GUI_TimeoutHandler, {data});
    w.Seconds(1.0);
    auto* popup = w.gui->GetGUI<Timeout>(GUIName::GUI_TimeoutHandler);
    popup->OnClickRevive();
    // The player closes the video before its end: no answer comes, only the close.
    w.ads->FinishVideoAdsRewardCallback.Reset();
    w.ads->OnFinishAdsCallback.Invoke();
    popup->OnClickRevive();
    // The callback was emptied above, so finding it filled proves that the second press made a new
    // request. Without the close event clearing the pending one, the offer would stay stuck on the
    // first video.
    ASSERT_TRUE(w.ads->FinishVideoAdsRewardCallback) << "a second video is asked for";
    w.ads->HideLoading();
    w.ads->FinishVideoAdsRewardCallback(true, "");
    w.Seconds(0.5);
    EXPECT_EQ(revives, 1);
    EXPECT_FALSE(Shown(GUIName::GUI_TimeoutHandler));
}

TEST_F(EndlessViewsTest, TheResultWordsFollowTheLevelAndTheOutcome) {
    struct Case {
        int level;
        bool dead;
        const char* result;
        const char* retry;
    };
    // Below level 10 the outcome decides: at level 3 a death gives the losing words and a new run,
    // while survival gives the winning words and a way on. At level 10 the run is complete, so
    // both outcomes read as a win followed by a new run. Level 9 is the last that can continue.
    for (Case c : {Case{3, true, "ID_GUI_ENDGAME_ENDLESS_LOSE", "ID_GUI_ENDGAME_ENDLESS_NEWRUN"},
                   Case{3, false, "ID_GUI_ENDGAME_ENDLESS_WIN", "ID_GUI_ENDGAME_ENDLESS_CONTINUE"},
                   Case{10, true, "ID_GUI_ENDGAME_ENDLESS_WIN", "ID_GUI_ENDGAME_ENDLESS_NEWRUN"},
                   Case{10, false, "ID_GUI_ENDGAME_ENDLESS_WIN", "ID_GUI_ENDGAME_ENDLESS_NEWRUN"},
                   Case{9, false, "ID_GUI_ENDGAME_ENDLESS_WIN", "ID_GUI_ENDGAME_ENDLESS_CONTINUE"}}) {
        EndGameEndless::Words words = EndGameEndless::WordsFor(c.level, c.dead);
        EXPECT_STREQ(words.result, c.result) << c.level << c.dead;
        EXPECT_STREQ(words.retry, c.retry) << c.level << c.dead;
    }
}

TEST_F(EndlessViewsTest, TheResultScreenShowsTheRunHomeAndShopAndTheBackKeyGoesHomeAtOnce) {
    w.SetTutorialSession(0);
    Doc().levelEndless = 3;
    Doc().pointEndless = 120.5f;
    Doc().pointHighestEndless = 300;
    // The unknown id stands in the middle on purpose. Each id keeps the slot of its place in the
    // list, so slot 1 stays transparent and the third companion appears in slot 2 instead of
    // moving up.
    Doc().listEndlessMiniFish = {"robotfish", "nosuchfish", "sushifish"};
    int homes = 0, continues = 0;
    EndGameEndless::Data data;
    data.IsDead = true;
    data.OnHome = {w.coordinator, [&] { ++homes; }};
    data.OnContinueEndless = {w.coordinator, [&] { ++continues; }};
    w.gui->ShowGUI(GUIName::GUI_EndGameEndlessHandler, {data});
    // Short enough for the intro to be still running, which the isFinishAnimEndgame check below
    // needs.
    w.Seconds(0.3);
    auto* screen = w.gui->GetGUI<EndGameEndless>(GUIName::GUI_EndGameEndlessHandler);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->EndlessResult->Key(), "ID_GUI_ENDGAME_ENDLESS_LOSE");
    EXPECT_EQ(screen->retryTxt->Key(), "ID_GUI_ENDGAME_ENDLESS_NEWRUN");
    EXPECT_TRUE(screen->homeGo->ActiveSelf());
    EXPECT_TRUE(screen->shopGo->ActiveSelf()) << "unlike the timed result screen, Shop shows at session 0";
    EXPECT_EQ(screen->PlayerPoint->Text(), "120.5");
    EXPECT_EQ(screen->EndlesshighestPoint->Text(), "300");
    EXPECT_EQ(screen->EndlessLevel->Text(), "3");
    ASSERT_GE(screen->ListMiniFish.size(), 4u);
    EXPECT_EQ(screen->ListMiniFish[0]->color.a, 1);
    EXPECT_EQ(screen->ListMiniFish[1]->color.a, 0) << "an id without an asset leaves its slot empty";
    EXPECT_EQ(screen->ListMiniFish[2]->color.a, 1);
    EXPECT_EQ(screen->ListMiniFish[3]->color.a, 0);
    EXPECT_FALSE(screen->isFinishAnimEndgame) << "the intro is still playing";
    // After a death the game-over explanation opens over the screen, naming the level.
    ASSERT_TRUE(Shown(GUIName::GUI_EndlessTutorialHandler));
    auto* tutorial = w.gui->GetGUI<EndlessTutorial>(GUIName::GUI_EndlessTutorialHandler);
    EXPECT_EQ(tutorial->gameOverMessage->Key(), "ID_GUI_TUTORIAL_ENDLESS2_1A");
    // The explanation answers the back key itself by turning its pages, so it has to go before the
    // presses below can reach the result screen.
    w.gui->HideGUI(GUIName::GUI_EndlessTutorialHandler);
    w.Seconds(0.3);
    w.Back();
    w.Back();
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(continues, 0);
}

TEST_F(EndlessViewsTest, TheOceanMapOpensWithThePlacementOfTheResultScreenOnView) {
    // Called with an argument, this sets the flag instead of reading it. With the explanation no
    // longer due, it cannot open over the result screen.
    EndlessTutorial::CanShowGameOverTutorial(false);
    // The map the player chose does not decide: the screen the bar sits on does.
    Doc().MapIdSelected = "default";
    EndGameEndless::Data endless;
    w.gui->ShowGUI(GUIName::GUI_EndGameEndlessHandler, {endless});
    w.Seconds(0.3);
    EXPECT_EQ(ResultOcean::ResultScreenPlacement(), ResultOcean::EndGame_Endless);
    // The endless screen is closed before the timed one opens, so only one result screen is on
    // view when the placement is asked for. In both halves the selected map names the opposite
    // mode.
    w.gui->HideGUI(GUIName::GUI_EndGameEndlessHandler);
    w.Seconds(0.3);

    Doc().MapIdSelected = "endless";
    EndGameV2::Data timed;
    w.gui->ShowGUI(GUIName::GUI_EndGameV2Handler, {timed});
    w.Seconds(0.3);
    EXPECT_EQ(ResultOcean::ResultScreenPlacement(), ResultOcean::EndGame);
}

TEST_F(EndlessViewsTest, QueuedPopupsGetTheirWholeFormAndCloseWithTheQueue) {
    Doc().listEndlessMiniFish = {"robotfish"};
    EndlessTutorial::Data tutorial;
    tutorial.Round = 4;
    BonusMiniFishPopup::Data companion;
    companion.FishId = "robotfish";
    companion.IsFirstMiniFish = true;
    // Both windows are queued with their full arguments before either is seen. The second must
    // keep its data while it waits, which the key and the content text checked further down
    // confirm.
    w.gui->ShowGUIQueue(GUIName::GUI_EndlessTutorialHandler, {EndlessTutorial::State::GameOver, tutorial});
    w.gui->ShowGUIQueue(GUIName::GUI_BonusMiniFishHandler, {companion});
    w.Seconds(0.5);
    EXPECT_TRUE(Shown(GUIName::GUI_EndlessTutorialHandler));
    EXPECT_FALSE(Shown(GUIName::GUI_BonusMiniFishHandler)) << "it waits its turn";
    auto* view = w.gui->GetGUI<EndlessTutorial>(GUIName::GUI_EndlessTutorialHandler);
    // Finishing both pages closes the explanation in its normal way, and that hide is what moves
    // the queue on.
    view->OnGameOverStep1Finished();
    view->OnGameOverStep2Finished();
    w.Seconds(0.5);
    EXPECT_FALSE(Shown(GUIName::GUI_EndlessTutorialHandler));
    ASSERT_TRUE(Shown(GUIName::GUI_BonusMiniFishHandler)) << "the queue's hide brings the next one";
    auto* popup = w.gui->GetGUI<BonusMiniFishPopup>(GUIName::GUI_BonusMiniFishHandler);
    EXPECT_EQ(popup->passiveSkillText->Key(), "ID_MINIFISH_robotfish_0");
    EXPECT_TRUE(popup->ContentText->GetObject().ActiveSelf());
    popup->OnClickClose();
    w.Seconds(0.5);
    EXPECT_FALSE(Shown(GUIName::GUI_BonusMiniFishHandler));
    // A closed popup left in this record would mean that the queue still counts it as being on
    // view.
    EXPECT_TRUE(w.gui->popupQueueShowed.empty());
}
