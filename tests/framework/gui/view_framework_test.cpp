// The view manager and handlers: the show/hide state machine with its animation
// routine, the popup queue, delayed destruction and the back key.
#include "view_fixture.h"

#include <gtest/gtest.h>

using namespace GFramework::GUI;
using testing_support::ProbeView;
using testing_support::ViewFixture;
using Calls = std::vector<std::string>;

namespace {
constexpr int Lower = GUIName::GUI_HomeHandler;
constexpr int Upper = GUIName::GUI_RatingHandler;
constexpr int Zoomer = GUIName::GUI_ShopHandler;
constexpr int Dropper = GUIName::GUI_LuckydrawHandler;
constexpr int Quiet = GUIName::GUI_TimeoutHandler;
}  // namespace

TEST(ViewFramework, ShowAndHideRunTheirNotificationsInOrderAndIsShowedWaitsForTheAnimation) {
    ViewFixture f;
    f.gui->ShowGUI(Zoomer, {7});
    ProbeView* v = f.Probe(Zoomer);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->calls, (Calls{"Show", "BeginShowing"}));
    EXPECT_FALSE(f.gui->IsShowed(Zoomer)) << "still animating in";
    EXPECT_EQ(v->lastParam, 7);
    f.gui->ShowGUI(Zoomer, {9});  // already showing: nothing, parameters dropped
    f.t.Frames(30);
    EXPECT_TRUE(f.gui->IsShowed(Zoomer));
    EXPECT_EQ(v->lastParam, 7);
    EXPECT_EQ(v->calls, (Calls{"Show", "BeginShowing", "EndShowing"}));

    v->calls.clear();
    f.gui->HideGUI(Zoomer);
    f.t.Frames(30);
    EXPECT_EQ(v->calls, (Calls{"BeginHidding", "EndHidding", "Hide"})) << "a manager-closed view hears Hide last";
    EXPECT_EQ(f.Status(Zoomer), GUIStatus::Hidden);
    EXPECT_FALSE(v->GetObject().ActiveSelf());
}

TEST(ViewFramework, ShowingDuringTheHideReversesItWithoutCallingHide) {
    ViewFixture f;
    f.gui->ShowGUI(Zoomer, {1});
    f.t.Frames(30);
    ProbeView* v = f.Probe(Zoomer);
    v->calls.clear();
    f.gui->HideGUI(Zoomer);
    f.t.Frames(3);
    f.gui->ShowGUI(Zoomer, {2});
    f.t.Frames(30);
    EXPECT_EQ(v->calls, (Calls{"BeginHidding", "Show", "BeginShowing", "EndShowing"}));
    EXPECT_EQ(v->lastParam, 2);
    EXPECT_TRUE(f.gui->IsShowed(Zoomer));
    // The zoom ends exactly at the rest pose.
    for (auto& child : f.gui->Handler(Zoomer)->guiCanvas->Children())
        EXPECT_EQ(child->transform.localScale, glm::vec3(1));
}

TEST(ViewFramework, QueueShowsOneAtATimeAndCloseAllDropsTheWaitingOnes) {
    ViewFixture f;
    f.gui->ShowGUIQueue(Lower, {});
    f.gui->ShowGUIQueue(Upper, {});
    f.t.Frames(1);
    EXPECT_TRUE(f.gui->IsShowed(Lower));
    EXPECT_FALSE(f.gui->IsShowed(Upper));
    f.gui->HideGUI(Lower);  // a plain hide leaves the queue waiting
    f.t.Frames(1);
    EXPECT_FALSE(f.gui->IsShowed(Upper));
    f.gui->HideGUIQueue(Lower);
    f.t.Frames(1);
    EXPECT_TRUE(f.gui->IsShowed(Upper));

    f.gui->ShowGUIQueue(Dropper, {});  // waits behind Upper
    f.gui->CloseAll();
    f.t.Frames(1);
    EXPECT_FALSE(f.gui->IsShowed(Upper));
    f.gui->HideGUIQueue(Upper);
    f.t.Frames(1);
    EXPECT_NE(f.Status(Dropper), GUIStatus::Showed) << "CloseAll emptied the queue";
    f.gui->HideGUIQueue(Lower);  // an empty queue only hides
    EXPECT_TRUE(f.gui->popupQueueShowed.empty());
}

TEST(ViewFramework, DestroyedViewsAreRebuiltOnlyAfterTheirDelay) {
    ViewFixture f;
    f.gui->ShowGUI(Dropper);
    f.t.Frames(1);
    engine::Ref<engine::Object> first = f.gui->Handler(Dropper)->guiObject;
    f.gui->HideGUI(Dropper);
    f.t.Frames(6);  // 0.1 s
    f.gui->ShowGUI(Dropper);
    f.t.Frames(30);
    EXPECT_TRUE(first) << "shown again within 0.2 s: the same object, kept";
    EXPECT_EQ(f.gui->Handler(Dropper)->guiObject.Get(), first.Get());
    f.gui->HideGUI(Dropper);
    f.t.Frames(15);
    EXPECT_FALSE(first);
    EXPECT_EQ(f.Status(Dropper), GUIStatus::Invalid);
    f.gui->ShowGUI(Dropper);
    f.t.Frames(1);
    EXPECT_TRUE(f.gui->IsShowed(Dropper));
}

TEST(ViewFramework, TheBackKeyReachesOnlyTheTopViewOncePerPress) {
    ViewFixture f;
    f.gui->ShowGUI(Lower);
    f.gui->ShowGUI(Upper);
    f.gui->ShowGUI(Quiet);  // above both, but it does not count for the back key
    f.t.Frames(1);
    ProbeView* lower = f.Probe(Lower);
    ProbeView* upper = f.Probe(Upper);
    lower->calls.clear();
    upper->calls.clear();
    // Upper closes itself on the press; Lower must not get the same press.
    f.Back();
    // Its own Hide, once: the end of the hide routine does not call it again.
    EXPECT_EQ(upper->calls, (Calls{"Back", "BeginHidding", "EndHidding", "Hide"}));
    EXPECT_EQ(lower->calls, Calls{});
    EXPECT_FALSE(f.gui->IsShowed(Upper));
    f.Back();
    EXPECT_EQ(lower->calls.front(), "Back");
    EXPECT_TRUE(f.Probe(Quiet)->calls.size() == 3u) << "Show, BeginShowing, EndShowing only";
}

TEST(ViewFramework, AShowRepeatedOnTheViewRegistersItsBackKeyOnce) {
    ViewFixture f;
    f.gui->ShowGUI(Upper);
    f.t.Frames(1);
    ProbeView* v = f.Probe(Upper);
    v->hideOnBack = false;
    v->Show(GUIParams{});  // a direct show on a shown view
    v->calls.clear();
    f.Back();
    EXPECT_EQ(std::count(v->calls.begin(), v->calls.end(), "Back"), 1);
}

TEST(ViewFramework, BadIdsAndEmptyEntriesAreIgnored) {
    ViewFixture f;
    f.gui->ShowGUI(-1);
    f.gui->ShowGUI(GUIName::Count);
    f.gui->ShowGUI(GUIName::GUI_LobbyHandler);  // no view file names it
    f.gui->HideGUI(999);
    EXPECT_FALSE(f.gui->IsShowed(GUIName::GUI_LobbyHandler));
    EXPECT_EQ(f.gui->GetGUI<ProbeView>(GUIName::GUI_LobbyHandler), nullptr);
    EXPECT_EQ(engine::Faults::Count(), 0);
}
