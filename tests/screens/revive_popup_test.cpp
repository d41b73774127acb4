// The revive popup: its countdown and skip timing, the fast-forward, and the rule
// that the first answer of a showing wins (one revive, one charge, no revive after
// a skip, nothing carried into the next showing).
#include "../match/match_world.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "screens/revive_popup.h"

using GFramework::GUI::GUIName;
using testing_match::MatchWorld;

namespace {

struct ReviveTest : ::testing::Test {
    MatchWorld w;
    int revives = 0, skips = 0;

    RevivePopup* Open(int left) {
        RevivePopup::Data data;
        data.OnRevive = {w.coordinator, [this] { ++revives; }};
        data.OnSkip = {w.coordinator, [this] { ++skips; }};
        data.NumberOfReviveLeft = left;
        w.gui->ShowGUI(GUIName::GUI_ReviveHandler, {data});
        w.t.Frames(1);
        return w.gui->GetGUI<RevivePopup>(GUIName::GUI_ReviveHandler);
    }
    bool Showing() { return w.Shown(GUIName::GUI_ReviveHandler); }
    // The answer of the rewarded video the popup asked for, as the ad facade gives it.
    void VideoAnswers(bool success) {
        w.ads->HideLoading();
        w.ads->FinishVideoAdsRewardCallback(success, success ? "" : "no fill");
    }
};

}  // namespace

TEST_F(ReviveTest, CountdownShowsSkipAtThreeSecondsAndOnlyEmptiesTheBar) {
    RevivePopup* p = Open(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->txtCountdown->Text(), "5");
    w.Seconds(2.9);
    EXPECT_FALSE(p->btnSkip->ActiveSelf());
    w.Seconds(0.2);
    EXPECT_TRUE(p->btnSkip->ActiveSelf()) << "skip at 3 s";
    w.Seconds(2.5);
    EXPECT_FLOAT_EQ(p->sliderCountdown->Value(), 0);
    EXPECT_EQ(p->txtCountdown->Text(), "0");
    EXPECT_TRUE(Showing()) << "the countdown's end closes nothing";
    EXPECT_EQ(revives + skips, 0);
}

TEST_F(ReviveTest, BackFastForwardsThenSkips) {
    RevivePopup* p = Open(0);
    w.Seconds(0.5);
    w.Back();
    EXPECT_TRUE(p->isActiveSkip);
    EXPECT_NEAR(p->curCountdown, 1.5f, 0.1f) << "one second at once";
    w.Seconds(1.0);
    EXPECT_NEAR(p->curCountdown, 3.5f, 0.1f) << "and one more each second, on top of its run";
    ASSERT_TRUE(p->btnSkip->ActiveSelf());
    w.Back();
    w.Seconds(0.5);
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(Showing());

    // The fast-forward held in that showing is not carried into the next.
    p = Open(0);
    EXPECT_FALSE(p->isActiveSkip);
    w.Seconds(1.5);
    EXPECT_NEAR(p->curCountdown, 1.5f, 0.1f);
    EXPECT_FALSE(p->btnSkip->ActiveSelf());
}

TEST_F(ReviveTest, TheFirstAnswerOfAShowingWins) {
    // A video that answers twice revives once.
    RevivePopup* p = Open(0);
    w.Seconds(3.2);
    ASSERT_TRUE(w.Tap("RevivePopup", "OnClickRevive"));
    EXPECT_FALSE(p->CountdownRunning()) << "paused while the video runs";
    VideoAnswers(true);
    VideoAnswers(true);
    w.Seconds(0.5);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(skips, 0);
    EXPECT_FALSE(Showing());

    // A skip, then a late video success: the match stays over.
    Open(0);
    w.Seconds(3.2);
    ASSERT_TRUE(w.Tap("RevivePopup", "OnClickRevive"));
    p->OnClickSkip();
    VideoAnswers(true);
    p->OnClickSkip();
    w.Seconds(0.5);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(revives, 1) << "no revive after the skip";

    // A failed video keeps the popup with skip; the answer of an earlier showing
    // does not count in this one.
    Open(0);
    w.Seconds(0.5);
    ASSERT_TRUE(w.Tap("RevivePopup", "OnClickRevive"));
    VideoAnswers(false);
    w.Seconds(0.5);
    EXPECT_TRUE(Showing());
    EXPECT_TRUE(p->btnSkip->ActiveSelf());
    EXPECT_TRUE(w.Shown(GUIName::GUI_MessagePopupHandler)) << "the common warning";
    w.gui->HideGUI(GUIName::GUI_MessagePopupHandler);
    w.Seconds(0.5);
    auto stale = w.ads->FinishVideoAdsRewardCallback;
    w.ads->HideLoading();
    ASSERT_TRUE(w.Tap("RevivePopup", "OnClickSkip"));
    w.Seconds(0.5);
    EXPECT_EQ(skips, 2);
    Open(0);
    stale(true, "");
    w.Seconds(0.5);
    EXPECT_EQ(revives, 1) << "an answer meant for an earlier showing";
    EXPECT_TRUE(Showing());
}

TEST_F(ReviveTest, DiamondsAreChargedOnce) {
    w.Data().isPayUser = true;
    w.Data().DiamondBalance = 5;
    w.match.state = GameState::End;
    w.match.price = 2;
    RevivePopup* p = Open(0);
    EXPECT_FALSE(p->btnRevive->ActiveSelf()) << "the diamond revive replaces the video";
    EXPECT_EQ(p->diamondForReviveText->Text(), "Revive 2");
    ASSERT_TRUE(w.Tap("RevivePopup", "OnClickReviveForPayUser"));
    p->OnClickReviveForPayUser();
    p->OnClickSkip();
    w.Seconds(0.5);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(skips, 0);
    EXPECT_EQ(w.Data().DiamondBalance, 3) << "charged once";

    // Not enough diamonds: the video stays and skip shows from the first step.
    w.match.price = 4;
    p = Open(0);
    EXPECT_TRUE(p->btnRevive->ActiveSelf());
    EXPECT_TRUE(p->btnSkip->ActiveSelf());
    EXPECT_EQ(p->skipText->Text(), "Skip");
    p->OnClickReviveForPayUser();
    EXPECT_EQ(w.Data().DiamondBalance, 3) << "never charged beyond the balance";
    EXPECT_EQ(revives, 1);
}

TEST_F(ReviveTest, TheTitleCountsRevivesLeftInEndlessRuns) {
    RevivePopup* p = Open(2);
    EXPECT_EQ(p->ReviveText->Text(), "Revive? x2");
    p->OnClickSkip();
    w.Seconds(0.5);
    p = Open(0);
    EXPECT_EQ(p->ReviveText->Text(), "Revive?");
}
