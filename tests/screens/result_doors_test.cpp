// The result screen's blocks and side doors: the instant unlock from its road
// index on, giving way to a native advert once one is in (also when it comes in
// later), the advert block waiting hidden while it has nothing to show, and the
// newbie pack's door by its own rule; doors to views outside the game stay hidden.
#include "../match/match_world.h"

#include "engine/core/object.h"
#include "offers/wellcome_newbie_popup.h"
#include "screens/end_game_v2.h"
#include "screens/gui_content_progression.h"
#include "screens/gui_waiting_unlock_item.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/switch_progression_xmas.h"
#include "services/ads/google_ads_manager.h"
#include "services/ads/google_native_ad_helper.h"

using GFramework::GUI::GUIName;
using testing_match::MatchWorld;

namespace {

struct ResultDoorsTest : ::testing::Test {
    MatchWorld w;

    EndGameV2* Show() {
        EndGameV2::Data data;
        data.OnHome = {w.coordinator, [] {}};
        data.OnRetry = {w.coordinator, [] {}};
        w.gui->ShowGUI(GUIName::GUI_EndGameV2Handler, {data});
        w.t.Frames(1);
        return w.gui->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
    }
    void Close() {
        w.gui->HideGUI(GUIName::GUI_EndGameV2Handler);
        w.t.Frames(2);
    }
};

}  // namespace

TEST_F(ResultDoorsTest, InstantUnlockFromItsRoadIndexUntilAnAdvertIsIn) {
    w.SetTutorialSession(-1);
    GoogleAdsManager::Instance()->config.EnableNativeAds = false;
    for (auto [index, shown] : {std::pair{2, false}, std::pair{3, true}, std::pair{8, true}}) {
        w.Data().CurrentIndexProgression = index;
        EndGameV2* s = Show();
        EXPECT_EQ(s->InstanceBuyGo->ActiveSelf(), shown) << index;
        EXPECT_FALSE(s->NativeAdGo->ActiveSelf()) << "adverts are off";
        Close();
    }

    GoogleAdsManager::Instance()->config.EnableNativeAds = true;
    EndGameV2* s = Show();
    auto* ad = s->NativeAdGo->GetComponentInChildren<GoogleNativeAdHelper>(true);
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(s->NativeAdGo->ActiveSelf());
    EXPECT_FALSE(ad->Root->ActiveSelf()) << "no empty advert frame while nothing is in";
    EXPECT_TRUE(s->InstanceBuyGo->ActiveSelf()) << "no advert yet: the instant unlock stays";
    // An advert coming in later takes the block's place at that moment.
    ASSERT_TRUE(ad->nativeAdLoadedCallback);
    ad->nativeAdLoadedCallback();
    EXPECT_FALSE(s->InstanceBuyGo->ActiveSelf());
    Close();

    ad->nativeAdLoaded = true;
    s = Show();
    EXPECT_FALSE(s->InstanceBuyGo->ActiveSelf()) << "an advert already in: no instant unlock";
    Close();

    // No advert block during the tutorial matches, and no adverts after no-ads.
    w.SetTutorialSession(0);
    s = Show();
    EXPECT_FALSE(s->NativeAdGo->ActiveSelf());
    Close();
    w.SetTutorialSession(-1);
    w.Data().IsNoAds = true;
    s = Show();
    EXPECT_FALSE(s->NativeAdGo->ActiveSelf());
}

TEST_F(ResultDoorsTest, NewbieDoorByItsRuleAndUnbuiltDoorsHidden) {
    struct Case {
        int session, index;
        const char* owned;
        bool shown;
    };
    for (Case c : {Case{-1, 1, "", true}, Case{0, 5, "", true}, Case{1, 1, "", false}, Case{-1, 7, "", false},
                   Case{-1, 1, "com.velmor.welcomenewbie", false},
                   Case{-1, 1, "com.velmor.welcomenewbiediscount", false}}) {
        w.SetTutorialSession(c.session);
        w.Data().CurrentIndexProgression = c.index;
        w.Data().listIAPPurchared.clear();
        if (*c.owned) w.Data().listIAPPurchared.push_back(c.owned);
        EndGameV2* s = Show();
        EXPECT_EQ(s->NewbieButton->ActiveSelf(), c.shown) << c.session << " " << c.index << " " << c.owned;
        EXPECT_EQ(s->NewbieButtonEffect->ActiveSelf(), c.shown);
        EXPECT_FALSE(s->christmasGo->ActiveSelf()) << "the pass views are not part of the game";
        EXPECT_FALSE(s->MidAutumnIconButton->ActiveSelf());
        EXPECT_FALSE(s->reviveButton->ActiveSelf());
        // The Christmas pass (on all year without a season in the remote record)
        // is fed from the fourth road step on, in counted matches only.
        EXPECT_EQ(s->switchBtnXmas->ActiveSelf(), c.session < 0 && c.index + 1 >= 4) << c.session << " " << c.index;
        EXPECT_FALSE(s->ScrollViewItemWaiting->ActiveSelf()) << "no card waits";
        Close();
    }

    // The door opens the full-price pack, once the banner has landed.
    w.SetTutorialSession(-1);
    w.Data().CurrentIndexProgression = 1;
    w.Data().listIAPPurchared.clear();
    EndGameV2* s = Show();
    w.Seconds(2);
    ASSERT_TRUE(w.Tap("EndGameV2", "OnNewbiePackClicked"));
    w.Seconds(1);
    ASSERT_TRUE(w.Shown(GUIName::GUI_WellcomeNewbiePopupHandler));
    auto* pack = w.gui->GetGUI<WellcomeNewbiePopup>(GUIName::GUI_WellcomeNewbiePopupHandler);
    ASSERT_TRUE(pack->data);
    EXPECT_FALSE(pack->data->IsDiscount);
    (void)s;
}

TEST_F(ResultDoorsTest, SwitchSwapsThePanelsAndLocksTheirButtonsMeanwhile) {
    EndGameV2* s = Show();
    SwitchProgressionXmas* sw = s->SwitchProgression.Get();
    ASSERT_NE(sw, nullptr);
    ASSERT_EQ(sw->progress.Get(), s->progressDefault.Get()) << "the step panel is the default panel";
    // A panel of its own to bring in, with a button.
    engine::Object* next = sw->progressNext.Get();
    auto* button = w.t->CreateObject("PassButton", next)->AddComponent<engine::Button>();
    auto* picture = w.t->CreateObject("PassPicture", next)->AddComponent<engine::Image>();
    glm::vec3 home = sw->progress->WorldPosition();
    sw->OnClickSwitchProgressXmas();
    EXPECT_TRUE(next->ActiveSelf());
    EXPECT_FALSE(button->interactable) << "locked while they move";
    EXPECT_FLOAT_EQ(picture->color.a, 0.f);
    w.Seconds(0.2);
    EXPECT_TRUE(sw->progress->ActiveSelf());
    EXPECT_FALSE(button->interactable);
    w.Seconds(0.2);
    EXPECT_FALSE(sw->progress->ActiveSelf()) << "after the duration the old panel goes";
    EXPECT_TRUE(button->interactable);
    EXPECT_FLOAT_EQ(picture->color.a, 1.f);
    w.Seconds(0.4);
    glm::vec3 end = next->WorldPosition();
    EXPECT_NEAR(end.x, home.x, 1e-3);
    EXPECT_NEAR(end.y, home.y, 1e-3) << "the new panel settles in the old one's place";

    // Back to full opacity and use at once.
    s->progressDefault->SetActive(true);
    s->OpacityProgressXmas();
    std::vector<engine::Graphic*> graphics;
    s->progressDefault->GetComponentsInChildren(graphics, true);
    ASSERT_FALSE(graphics.empty());
    for (engine::Graphic* g : graphics) EXPECT_FLOAT_EQ(g->color.a, 1.f);
}

TEST_F(ResultDoorsTest, PackHooksOpenTheirPacksOnlyOnTheirRoadSteps) {
    struct Case {
        int index;
        const char* owned;
        bool rare, legend;
    };
    EndGameV2* s = Show();
    for (Case c : {Case{2, "", true, false}, Case{23, "", true, false}, Case{3, "", false, false},
                   Case{4, "", false, true}, Case{25, "", false, true}, Case{2, "com.velmor.elementalrare", false, false},
                   Case{4, "com.velmor.elemental", false, false}}) {
        w.Data().CurrentIndexProgression = c.index;
        w.Data().listIAPPurchared.clear();
        if (*c.owned) w.Data().listIAPPurchared.push_back(c.owned);
        s->ShowRareElementalPack();
        s->ShowLegendElementalPack();
        s->ShowMegaPack();  // none of these is a mega pack step: nothing opens, nothing is marked
        w.Seconds(1);
        EXPECT_EQ(w.Shown(GUIName::GUI_RareElementalPopupHandler), c.rare) << c.index << " " << c.owned;
        EXPECT_EQ(w.Shown(GUIName::GUI_LegendElementalPopupHandler), c.legend) << c.index << " " << c.owned;
        EXPECT_FALSE(w.Shown(GUIName::GUI_MegaPopupHandler));
        w.gui->HideGUI(GUIName::GUI_RareElementalPopupHandler);
        w.gui->HideGUI(GUIName::GUI_LegendElementalPopupHandler);
        w.Seconds(1);
    }
    EXPECT_FLOAT_EQ(w.Data().dayShowMegaPack, -1.f);
}

TEST(WaitingUnlockItem, CountdownAndWaitByRarity) {
    EXPECT_EQ(GUI_WaitingUnlockItem::CountdownText(30), "00H:00M:30S");
    EXPECT_EQ(GUI_WaitingUnlockItem::CountdownText(5 * 3600 + 3 * 60 + 9.9), "05H:03M:09S");
    EXPECT_EQ(GUI_WaitingUnlockItem::CountdownText(-4), "00H:00M:00S");
    // A legend begun 5 h 59 min 30 s ago has 30 s left.
    EXPECT_EQ(GUI_WaitingUnlockItem::CountdownText(GUI_WaitingUnlockItem::WaitSeconds(ItemRate::Legend, false) -
                                                   (5 * 3600 + 59 * 60 + 30)),
              "00H:00M:30S");
    EXPECT_EQ(GUI_WaitingUnlockItem::WaitSeconds(ItemRate::Rare, false), 7200);
    EXPECT_EQ(GUI_WaitingUnlockItem::WaitSeconds(ItemRate::Normal, true), 1800);
    EXPECT_EQ(GUI_WaitingUnlockItem::WaitSeconds(ItemRate::Normal, false), 3600);
}
