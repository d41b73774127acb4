// The loading bar, the spinner and the message popup, opened by id as the game
// opens them.
#include "../framework/gui/view_fixture.h"

#include "app/views/loading.h"
#include "app/views/message_popup.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

using namespace GFramework::GUI;
using testing_support::ViewFixture;

TEST(LoadingView, TheBarFollowsItsProgressClampedAndThePercentIsTruncated) {
    ViewFixture f;
    float progress = 1.7f;
    Loading::Data data;
    // Captured by reference, so each later assignment to `progress` reaches the open view without
    // another `ShowGUI`.
    data.GetProgress = [&progress] { return progress; };
    f.gui->ShowGUI(GUIName::GUI_LoadingHandler, {data});
    f.t.Frames(2);
    auto* view = f.gui->GetGUI<Loading>(GUIName::GUI_LoadingHandler);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->progressSlider->Value(), 1.0f);
    EXPECT_EQ(view->percentText->Text(), "100%");
    progress = -0.2f;
    f.t.Frames(1);
    EXPECT_EQ(view->percentText->Text(), "0%");
    // 0.999 is 99.9 percent: rounding would show 100% before loading is done, truncation shows
    // 99%.
    progress = 0.999f;
    f.t.Frames(1);
    EXPECT_EQ(view->percentText->Text(), "99%");
}

namespace {
// Shows the popup with `data` and runs 30 frames so that its opening animation is over before the
// caller clicks or checks anything. The view is looked up only after that.
MessagePopup* Open(ViewFixture& f, MessagePopup::Data data) {
    f.gui->ShowGUI(GUIName::GUI_MessagePopupHandler, {data});
    f.t.Frames(30);
    return f.gui->GetGUI<MessagePopup>(GUIName::GUI_MessagePopupHandler);
}
}  // namespace

TEST(MessagePopupView, OkKeepsTheAutoCloseRuleAndTheCloseActionRunsOnce) {
    ViewFixture f;
    int oks = 0, closes = 0;
    MessagePopup::Data stay;
    stay.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
    stay.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
    stay.AutoClose = false;
    stay.OnOkAction = engine::Callback<>(nullptr, [&] { ++oks; });
    MessagePopup* p = Open(f, stay);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Title->Text(), "Oops!");
    EXPECT_FALSE(p->CloseGo->ActiveSelf()) << "no close action, no close button";
    p->OnOkClicked();
    // With `AutoClose` off, OK neither closes the popup nor uses up its action, so two clicks
    // count two.
    p->OnOkClicked();
    f.t.Frames(30);
    EXPECT_EQ(oks, 2);
    EXPECT_TRUE(f.gui->IsShowed(GUIName::GUI_MessagePopupHandler));
    f.Back();  // the back key closes it even without a close button
    f.t.Frames(30);
    EXPECT_FALSE(f.gui->IsShowed(GUIName::GUI_MessagePopupHandler));

    // The copy keeps the OK action of `stay`, so the next OK click takes `oks` from 2 to 3.
    MessagePopup::Data once = stay;
    once.AutoClose = true;
    once.OnCloseAction = engine::Callback<>(nullptr, [&] { ++closes; });
    p = Open(f, once);
    EXPECT_TRUE(p->CloseGo->ActiveSelf());
    p->OnOkClicked();
    f.t.Frames(30);
    EXPECT_EQ(oks, 3);
    EXPECT_FALSE(f.gui->IsShowed(GUIName::GUI_MessagePopupHandler));
    p = Open(f, once);
    p->OnCloseClicked();
    f.t.Frames(30);
    f.gui->ShowGUI(GUIName::GUI_MessagePopupHandler, {});  // no parameters: the same record
    f.t.Frames(30);
    // `p` still points to the view from before the close, so the test relies on the popup object
    // being kept and shown again. The first close click already ran the action, so this one must
    // leave `closes` at 1. That total also shows that the earlier close through OK did not run the
    // close action.
    p->OnCloseClicked();
    f.t.Frames(30);
    EXPECT_EQ(closes, 1);
}

TEST(MessagePopupView, OpensOverTheLoadingViewAnimatesAndTakesTheBackKey) {
    ViewFixture f;
    f.gui->ShowGUI(GUIName::GUI_LoadingHandler, {Loading::Data{}});
    f.t.Frames(1);
    int closes = 0;
    MessagePopup::Data data;
    data.TitleId = "ID_GUI_MESSAGE_UPDATE";
    data.MessageId = "ID_GUI_MESSAGE_UPDATE_DESC";
    data.OnCloseAction = engine::Callback<>(nullptr, [&] { ++closes; });
    f.gui->ShowGUI(GUIName::GUI_MessagePopupHandler, {data});
    // Two frames are too few for the zoom to end, and `IsShowed` stays false until it does. The 30
    // frames that follow are enough.
    f.t.Frames(2);
    EXPECT_FALSE(f.gui->IsShowed(GUIName::GUI_MessagePopupHandler)) << "zooming in";
    f.t.Frames(30);
    EXPECT_TRUE(f.gui->IsShowed(GUIName::GUI_MessagePopupHandler));
    // The popup was shown second and must have the higher canvas order, or the loading view would
    // cover it.
    EXPECT_GT(f.gui->Handler(GUIName::GUI_MessagePopupHandler)->CanvasOrder(),
              f.gui->Handler(GUIName::GUI_LoadingHandler)->CanvasOrder());
    f.Back();
    f.t.Frames(30);
    // The back key goes through the close action just as the close button does, so `closes` is 1
    // without a click.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(f.gui->IsShowed(GUIName::GUI_MessagePopupHandler));
    EXPECT_TRUE(f.gui->IsShowed(GUIName::GUI_LoadingHandler)) << "the loading view takes no back key";
    EXPECT_EQ(engine::Faults::Count(), 0);
}
