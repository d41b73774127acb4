// The result screen's first form: Retry works from its first frame and acts once
// a showing; Home and Shop by the tutorial matches left, each acting once; the back
// key goes home only once Home is allowed and the banner has landed.
#include "../match/match_world.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "screens/end_game_v2.h"
#include "screens/gui_content_progression.h"

using GFramework::GUI::GUIName;
using testing_match::MatchWorld;

namespace {

// The counters go up only through the callbacks handed to the screen, so they tell a press that
// acted from one that was swallowed. They keep adding up over all the showings of one test,
// because Show does not reset them.
struct ResultTest : ::testing::Test {
    MatchWorld w;
    int homes = 0, retries = 0, shops = 0;

    // Returns after a single frame, while the banner is still on its way. A test that needs the
    // later state has to move time on itself.
    EndGameV2* Show(bool win) {
        EndGameV2::Data data;
        data.IsWin = win;
        data.OnHome = {w.coordinator, [this] { ++homes; }};
        data.OnRetry = {w.coordinator, [this] { ++retries; }};
        data.OnShop = {w.coordinator, [this] { ++shops; }};
        w.gui->ShowGUI(GUIName::GUI_EndGameV2Handler, {data});
        w.t.Frames(1);
        return w.gui->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
    }
    bool CanTap(const std::string& action) {
        return engine::UiSystem::Get(*w.t.engine).FindTappable("EndGameV2", action).has_value();
    }
};

}  // namespace

TEST_F(ResultTest, RetryWorksAtOnceAndOncePerShowing) {
    w.SetTutorialSession(1);
    EndGameV2* s = Show(false);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->ContentProgression->FishHeadContent->ActiveSelf()) << "a tutorial match shows no road bar";
    EXPECT_EQ(s->retryTxt->Text(), "Retry");
    EXPECT_TRUE(CanTap("OnClickPlayAgain")) << "before the banner has landed";
    ASSERT_TRUE(w.Tap("EndGameV2", "OnClickPlayAgain"));
    ASSERT_TRUE(w.Tap("EndGameV2", "OnClickPlayAgain"));
    // A direct call does not look for a tappable button, so the handler itself has to refuse the
    // repeat.
    s->OnClickPlayAgain();
    EXPECT_EQ(retries, 1);

    EXPECT_EQ(s->ContentProgression->numberCurRanking->Text(), "-") << "no place given";

    // Hiding the screen and letting two frames pass makes the next Show a new showing, which arms
    // Retry again.
    w.gui->HideGUI(GUIName::GUI_EndGameV2Handler);
    w.t.Frames(2);
    w.match.ranking = 3;
    s = Show(true);
    EXPECT_EQ(s->retryTxt->Text(), "New Game");
    EXPECT_EQ(s->ContentProgression->numberCurRanking->Text(), "-") << "no player fish, no numbers";
    ASSERT_TRUE(w.Tap("EndGameV2", "OnClickPlayAgain"));
    EXPECT_EQ(retries, 2) << "a new showing retries again";
}

TEST_F(ResultTest, HomeAndShopByTheTutorialMatchesLeft) {
    struct Case {
        int session;
        bool home, shop;
    };
    // One match left allows neither button, 0 allows Home only, and -1 allows both.
    for (Case c : {Case{1, false, false}, Case{0, true, false}, Case{-1, true, true}}) {
        w.SetTutorialSession(c.session);
        EndGameV2* s = Show(false);
        w.Seconds(1);
        EXPECT_EQ(s->homeGo->ActiveSelf(), c.home) << c.session;
        EXPECT_EQ(s->shopGo->ActiveSelf(), c.shop) << c.session;
        EXPECT_EQ(CanTap("OnClickHome"), c.home);
        EXPECT_EQ(CanTap("OnClickShop"), c.shop);
        // The count carries over from case to case, so each back press is measured against its
        // value just before.
        int before = homes;
        w.Back();
        EXPECT_EQ(homes, before + (c.home ? 1 : 0)) << "back goes home only when Home is allowed";
        w.gui->HideGUI(GUIName::GUI_EndGameV2Handler);
        w.t.Frames(2);
    }

    // Home and Shop are one-shot; before the banner lands they cannot be touched.
    EndGameV2* s = Show(false);
    EXPECT_FALSE(CanTap("OnClickHome")) << "the button block fades in after the banner";
    s->OnClickHome();
    s->OnClickHome();
    s->OnClickShop();
    s->OnClickShop();
    EXPECT_EQ(shops, 1);
    // Two come from the loop's back presses, at sessions 0 and -1, and one from the pair of direct
    // calls above, which act although the buttons cannot be tapped yet.
    EXPECT_EQ(homes, 3);
}
