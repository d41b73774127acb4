// The home screen's tutorials: the try-skin overlay that lends a new player the
// next fish for one free match at road index 2, and the online lobby's
// first-visit explanation.
#include "home_world.h"

#include "engine/localization/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "screens/online_tutorial_popup.h"
#include "screens/tutorial_try_skin.h"
#include "services/ads/ads_manager.h"

#include <gtest/gtest.h>

using GFramework::GUI::GUIName;
using testing_home::HomeWorld;

namespace {

// Arrives home and lets the arrival sequence run.
ChoseFish* Arrive(HomeWorld& w) {
    // newbieOffered stays true here, so the newbie pack is not queued and the tutorial is the
    // first popup up. In the arrival tests it waits behind that pack.
    ChoseFish* home = w.OpenHome();
    w.t.Frames(30);
    return home;
}

}  // namespace

TEST(HomeTrySkinTutorial, AtRoadIndexTwoTheNextFishPlaysFreeOnceAndNeverAgain) {
    HomeWorld w;
    w.Data().CurrentIndexProgression = 2;
    w.Data().listFishUnlocked = {"shark"};
    w.Data().FishIdSelected = "shark";
    w.Data().MapIdSelected = "atlantic";
    ChoseFish* home = Arrive(w);
    ASSERT_TRUE(w.Shown(GUIName::GUI_TutorialTrySkinHandler));
    auto* overlay = w.gui->GetGUI<TutorialTrySkin>(GUIName::GUI_TutorialTrySkinHandler);
    EXPECT_TRUE(overlay->step2Home->ActiveSelf());
    EXPECT_FALSE(overlay->step1Endgame->ActiveSelf());
    EXPECT_EQ(home->fishIndex, 1) << "the carousel moved to the next fish";
    // The real button is made invisible through its group's alpha and stays in the layout, so the
    // overlay can still line its own button up with it.
    EXPECT_FLOAT_EQ(home->btnPlayTrySkin->GetComponent<engine::CanvasGroup>()->alpha, 0);
    // Only the overlay's button can be touched, and it stands where the real one does.
    EXPECT_EQ(w.Tappable(), (std::vector<std::string>{"TutorialTrySkin/btnTrySkin"}));
    auto* mine = overlay->btnTrySkin->GetComponent<engine::RectTransform>();
    auto* real = home->btnPlayTrySkin->GetComponent<engine::RectTransform>();
    // The centres may differ by up to one unit, which leaves room for rounding in the layout.
    EXPECT_NEAR(glm::distance(mine->WindowCenter(), real->WindowCenter()), 0, 1);

    // The back key leaves the overlay and its way on in place.
    w.Back();
    w.t.Frames(30);
    EXPECT_TRUE(w.Shown(GUIName::GUI_TutorialTrySkinHandler));
    // The key press must not fall through the overlay to the home screen, which would ask whether
    // to quit.
    EXPECT_FALSE(w.Shown(GUIName::GUI_QuitGameHandler));

    std::string lent = home->CurrentCarouselFish();
    ASSERT_TRUE(w.Tap("TutorialTrySkin", "btnTrySkin"));
    EXPECT_EQ(w.coordinator->CurrentSession.FishId, lent) << "no video needed";
    // An empty callback shows that no rewarded video was requested. The match started directly
    // from the tap.
    EXPECT_FALSE(AdsManager::Instance()->FinishVideoAdsRewardCallback);
    EXPECT_EQ(w.Data().FishIdSelected, "shark");
    // The road index is still 2 on the way back, so the index alone would bring the overlay up
    // again; this saved flag has to be set by the time the match starts.
    EXPECT_TRUE(w.Data().isShowedTutorialTrySkin);
    w.t.Frames(30);
    EXPECT_FALSE(w.Shown(GUIName::GUI_TutorialTrySkinHandler));

    // Back home at the same road index: not again.
    w.gui->HideGUI(GUIName::GUI_ChoseFishHandler);
    w.t.Frames(2);
    Arrive(w);
    EXPECT_FALSE(w.Shown(GUIName::GUI_TutorialTrySkinHandler));
    EXPECT_TRUE(w.gui->popupQueueShowed.empty() && w.gui->popupQueues.empty());
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(HomeTrySkinTutorial, OnlyAtRoadIndexTwoAndWithEveryFishOwnedItIsAPlainMatch) {
    // The neighbours on both sides of 2 show that the rule is an exact match and not a lower
    // bound.
    for (int index : {1, 3}) {
        HomeWorld w;
        w.Data().CurrentIndexProgression = index;
        Arrive(w);
        EXPECT_FALSE(w.Shown(GUIName::GUI_TutorialTrySkinHandler)) << index;
    }

    HomeWorld w;
    w.Data().CurrentIndexProgression = 2;
    // With each fish of the content owned, nothing is left to win and the carousel falls back to
    // the owned fish in saved order. Moving on by one therefore lands on listFishUnlocked[1].
    for (const FishData& f : GameConfigManager::instance()->FishDataConfig->FishDatas)
        w.Data().listFishUnlocked.push_back(f.Id);
    w.Data().FishIdSelected = "shark";
    ChoseFish* home = Arrive(w);
    ASSERT_TRUE(w.Shown(GUIName::GUI_TutorialTrySkinHandler));
    EXPECT_EQ(home->CurrentCarouselFish(), w.Data().listFishUnlocked[1]);
    // With one fish the carousel wraps to the selected fish, and Play stands.
    home->listFishIdTrySkin = {"shark"};
    // The overlay has already moved the carousel to index 1, which a list of one does not have, so
    // the index is put back along with the list.
    home->fishIndex = 0;
    ASSERT_TRUE(w.Tap("TutorialTrySkin", "btnTrySkin"));
    // The overlay's button still starts a match when the carousel shows the selected fish, so the
    // player is never stuck behind an overlay that the back key does not close.
    EXPECT_EQ(w.coordinator->CurrentSession.FishId, "shark");
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(OnlineTutorial, ShowsTheLobbyTextWithItsLineBreaksAndHandsBackOnClose) {
    testing_support::GameViewsWorld::Setup setup;
    setup.folder = "bladefin_online_tutorial";
    // The popup's text comes from the string table, so this world has to load it.
    setup.strings = true;
    testing_support::GameViewsWorld w(setup);
    int closed = 0;
    OnlineTutorialPopup::Data data;
    // The callback is paired with an owner object. It counts its calls, so that a second call on
    // closing would be seen.
    data.OnClose = {w.coordinator, [&closed] { ++closed; }};
    w.gui->ShowGUI(GUIName::GUI_OnlineTutorialHandler, {data});
    w.t.Frames(40);
    auto* popup = w.gui->GetGUI<OnlineTutorialPopup>(GUIName::GUI_OnlineTutorialHandler);
    ASSERT_TRUE(popup);
    std::string text = popup->txtContent->Text();
    // The line breaks are written as "/n" in the text and have to be turned into real ones before
    // it is shown. Both checks are needed: the first alone would pass if the marks were simply
    // removed.
    EXPECT_EQ(text.find("/n"), std::string::npos);
    EXPECT_NE(text.find('\n'), std::string::npos) << text;

    w.Back();
    w.t.Frames(40);
    // The count is still 0 at this point if the back key did nothing, so the final 1 belongs to
    // the button.
    EXPECT_TRUE(w.Shown(GUIName::GUI_OnlineTutorialHandler)) << "the back key leaves it open";
    ASSERT_TRUE(w.Tap("OnlineTutorialPopup", "OnClickClose"));
    w.t.Frames(40);
    EXPECT_FALSE(w.Shown(GUIName::GUI_OnlineTutorialHandler));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::Faults::Count(), 0);
}
