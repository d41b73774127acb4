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
constexpr int Dropper = GUIName::GUI_TryAndOfferHandler;
constexpr int Quiet = GUIName::GUI_WaitingToPlayHandler;

// An id that neither the game's lists nor the fixture's own views name.
int UnlistedId(const ViewFixture& f) {
    for (int id = 0; id < GUIName::Count; ++id) {
        if (id == Lower || id == Upper || id == Zoomer || id == Dropper || id == Quiet) continue;
        bool listed = false;
        for (const ViewEntry& view : f.gameViews) listed = listed || view.id == id;
        if (!listed) return id;
    }
    return -1;
}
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
    const int unlisted = UnlistedId(f);
    ASSERT_GE(unlisted, 0) << "every id has a view";
    f.gui->ShowGUI(unlisted);  // no view file names it
    f.gui->HideGUI(999);
    EXPECT_FALSE(f.gui->IsShowed(unlisted));
    EXPECT_EQ(f.gui->GetGUI<ProbeView>(unlisted), nullptr);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

// A view is its line in its folder's list: every listed game view gets its handler
// under the id the line names, with the line's back-key name, and its file builds
// the line's class.
TEST(ViewFramework, EachListedViewGetsItsHandlerAndClassFromItsLine) {
    ViewFixture f;
    int games = 0;
    for (const ViewEntry& view : f.gameViews) {
        if (view.id == Lower || view.id == Upper || view.id == Zoomer || view.id == Dropper || view.id == Quiet)
            continue;  // test views here
        ++games;
        SCOPED_TRACE(view.file);
        GUIHandlerBase* h = f.gui->Handler(view.id);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->guiName, view.guiName);
        EXPECT_EQ(h->guiPrefabObj, view.file);
        const engine::ViewAttributes* info = engine::UiSystem::Get(*f.t.engine).Library().ViewInfo(view.file);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->className, view.viewClass) << "the file's root takes the line's class";
    }
    EXPECT_GE(games, 38);
    EXPECT_EQ(f.gui->Handler(GUIName::GUI_MessagePopupHandler)->guiName, "MessagePopup");
    EXPECT_EQ(f.gui->Handler(UnlistedId(f)), nullptr) << "an id no list names has no handler";
}

// What a list and a file say must not disagree silently: a file that still
// declares its id, and a listed view without its file, are reported.
TEST(ViewFramework, AFileDeclaringItsIdAndAListedViewWithoutItsFileAreReported) {
    ViewFixture f;
    const int unlisted = UnlistedId(f);
    ASSERT_GE(unlisted, 0) << "every id has a view";
    std::ofstream(f.dir / "views" / "Stale.xml")
        << "<View viewId=\"" << GUIName::NameOf(unlisted) << "\" order=\"100\"/>\n";
    RegisterView<ProbeView, testing_support::ProbeHandler>(GUIName::GUI_RoomHandler, "ProbeHandler", "ProbeView",
                                                           "Missing", "Missing");
    auto& library = engine::UiSystem::Get(*f.t.engine).Library();
    library.Reload();
    testing_support::LogLines log;
    f.gui->BuildHandlers();
    auto said = [&](const std::string& part) {
        for (auto& e : log.errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(said("views/Stale.xml")) << "the stale viewId is reported with its file";
    EXPECT_TRUE(said("GUI_RoomHandler the file views/Missing.xml, which is missing"));
    EXPECT_EQ(f.gui->Handler(GUIName::GUI_RoomHandler), nullptr);
    EXPECT_EQ(f.gui->Handler(unlisted), nullptr) << "a file's own viewId opens nothing";
    EXPECT_NE(f.gui->Handler(Lower), nullptr);
}

// The ids are numbered from their one list: names and numbers read both ways,
// the reserved slot has no name, and the stored numbers stay where they were.
TEST(ViewFramework, TheIdTableReadsBothWaysFromItsOneList) {
    int named = 0;
    for (int id = 0; id < GUIName::Count; ++id) {
        std::string_view name = GUIName::NameOf(id);
        if (name.empty()) {
            EXPECT_EQ(id, 1) << "only slot 1 is reserved";
            continue;
        }
        ++named;
        EXPECT_EQ(GUIName::FromName(name), id) << name;
    }
    EXPECT_EQ(named, 78);
    EXPECT_EQ(GUIName::FromName("GUI_MessagePopupHandler"), 33);
    EXPECT_EQ(GUIName::FromName("GUI_WellcomeNewbiePopupHandler"), 45);
    EXPECT_EQ(GUIName::FromName("GUI_TutorialTrySkinHandler"), 76);
    EXPECT_EQ(GUIName::FromName(""), -1);
    EXPECT_EQ(GUIName::FromName("GUI_NoSuchHandler"), -1);
    EXPECT_EQ(GUIName::NameOf(GUIName::Count), "");
    EXPECT_EQ(GUIName::NameOf(-1), "");
}
