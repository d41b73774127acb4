// The offer scheduler: the chain's pacing (from the fourth counted match, never
// after a match that filled the bar, one a screen, each pack once) and the one-off
// popups of the home and result screens.
#include "offer_world.h"

#include "app/game_service.h"
#include "framework/gui/gui_name.h"
#include "offers/wellcome_newbie_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using GFramework::GUI::GUIName;
using offertest::OfferWorld;

TEST(PopupManager, TheChainWaitsForFourMatchesAndOffersEachUnboughtPackOnce) {
    OfferWorld w;
    w.popups->playGameCount = 3;
    w.popups->CheckAllPackageIsPurchasedAndShowed();
    w.popups->ShowPopUpPriority();
    w.Settle();
    EXPECT_TRUE(w.popups->listPopupNeedShow.empty());
    EXPECT_EQ(w.popups->playGameCount, 3);
    EXPECT_FALSE(w.Shown(GUIName::GUI_VurozurazOfferHandler));

    w.popups->playGameCount = 4;
    w.popups->CheckAllPackageIsPurchasedAndShowed();
    w.popups->ShowPopUpPriority();
    w.Settle();
    EXPECT_TRUE(w.Shown(GUIName::GUI_VurozurazOfferHandler));
    EXPECT_EQ(w.popups->playGameCount, 0);
    ASSERT_TRUE(w.Stored());
    EXPECT_EQ(w.Stored()->listPopupShowed, (std::vector<int>{GUIName::GUI_VurozurazOfferHandler})) << "saved at once";
    w.Tap("VurozurazOffer", "OnClickClose");
    w.Settle();

    // Shown packs and bought packs are both skipped; the next is the fire elemental.
    w.Doc().listIAPPurchared.push_back(IAPManager::elementalrare);
    w.popups->playGameCount = 5;
    w.popups->CheckAllPackageIsPurchasedAndShowed();
    EXPECT_EQ(w.popups->listPopupNeedShow, (std::vector<int>{GUIName::GUI_LegendElementalPopupHandler}));

    // A match whose payment filled the bar offers none and keeps the count.
    w.service->isEnoughFragment = true;
    w.popups->CheckAllPackageIsPurchasedAndShowed();
    w.popups->ShowPopUpPriority();
    EXPECT_TRUE(w.popups->listPopupNeedShow.empty());
    EXPECT_EQ(w.popups->playGameCount, 5);

    // With every pack bought or shown there is nothing left, and the count stays.
    w.service->isEnoughFragment = false;
    for (const auto& entry : PopupManager::Chain()) w.Doc().listIAPPurchared.push_back(entry.pack);
    w.popups->CheckAllPackageIsPurchasedAndShowed();
    w.popups->ShowPopUpPriority();
    EXPECT_TRUE(w.popups->listPopupNeedShow.empty());
    EXPECT_EQ(w.popups->playGameCount, 5);
}

TEST(PopupManager, TheNewbiePackComesOncePerRunAtHomeAndAfterTheFirstBarAtTheResults) {
    OfferWorld w;
    w.popups->ShowWelcomeNewbieInHome();
    w.Settle();
    ASSERT_TRUE(w.Shown(GUIName::GUI_WellcomeNewbiePopupHandler));
    auto* popup = w.gui->GetGUI<WellcomeNewbiePopup>(GUIName::GUI_WellcomeNewbiePopupHandler);
    ASSERT_TRUE(popup->data);
    EXPECT_TRUE(popup->data->IsDiscount);
    EXPECT_EQ(popup->PackageIAP(), IAPManager::wellcomnewbiediscount);
    w.Back();
    w.Settle();
    EXPECT_FALSE(w.Shown(GUIName::GUI_WellcomeNewbiePopupHandler)) << "the back key closes it";
    w.popups->ShowWelcomeNewbieInHome();
    w.Settle();
    EXPECT_FALSE(w.Shown(GUIName::GUI_WellcomeNewbiePopupHandler)) << "once a run";

    w.popups->ShowWelcomeNewbieInEndGame();
    w.Settle();
    EXPECT_FALSE(w.Shown(GUIName::GUI_WellcomeNewbiePopupHandler)) << "only when the first bar filled";
    w.Doc().CurrentIndexProgression = 1;
    w.service->isEnoughFragment = true;
    w.popups->ShowWelcomeNewbieInEndGame();
    w.Settle();
    EXPECT_TRUE(w.Shown(GUIName::GUI_WellcomeNewbiePopupHandler));
}

TEST(PopupManager, QueuedOffersFollowOneAnotherAsEachCloses) {
    OfferWorld w;
    w.Doc().isEnableTrialVurozuraz = true;
    w.Doc().cur_FishIdSelected = "shark";
    w.Doc().FishIdSelected = "vurozuraz";
    w.Doc().MapIdSelected = "relic";
    w.popups->CheckPopUpTutorialRelic();
    w.popups->ShowOfferBuyVurozuraz();
    w.Doc().listIAPPurchared.push_back(IAPManager::MidAutumnTicketDiscount);
    w.popups->GiftEndMidAutumn();
    w.popups->GiftEndMidAutumn();  // once
    EXPECT_EQ(w.Doc().FishIdSelected, "shark");
    EXPECT_TRUE(w.Doc().isFinishTrialVurozuraz);

    for (int view : {GUIName::GUI_OfferLegendWeaponHandler, GUIName::GUI_VurozurazOfferHandler, GUIName::GUI_EndMidAutumnHandler}) {
        w.Settle();
        ASSERT_TRUE(w.Shown(view)) << GUIName::NameOf(view);
        w.Back();
    }
    w.Settle();
    EXPECT_FALSE(w.gui->HasGUIShowed());
    EXPECT_TRUE(w.gui->popupQueues.empty());
}

// Every view the game puts in the popup queue closes through it (by the back key,
// or by its one button where the back key is deliberately ignored), so the popup
// waiting behind it follows; a view that never handed the queue on would hold every
// later popup back. The chain's pack popups whose close is a plain hide leave the
// follower waiting for the next close through the queue, which then brings it.
TEST(PopupManager, EveryQueuedViewHandsTheQueueOnWhenClosed) {
    OfferWorld w;
    // The coordinator the buttons' sounds go through, without its start-up.
    struct QuietCoordinator final : GameService {
        void OnFirstFrame() override {}
    };
    w.t->CreateObject("GameService")->AddComponent<QuietCoordinator>();
    w.t.Frames(1);
    struct Case {
        int view;
        const char* cls = nullptr;  // with `action`: the button that closes it
        const char* action = nullptr;
        int backs = 1;  // the Christmas pass opens its super-ticket offer on top at first
        bool handsOn = true;
    };
    const int follower = GUIName::GUI_EndMidAutumnHandler;
    for (const Case& c : std::vector<Case>{
             {GUIName::GUI_WellcomeNewbiePopupHandler},
             {GUIName::GUI_XmasEventHandler, nullptr, nullptr, 2},
             {GUIName::GUI_FirstDiamondGiftHandler, "FirstDiamondGift", "OnClickClaimDiamond"},
             {GUIName::GUI_MapRelicMessageHandler},
             {GUIName::GUI_VurozurazOfferHandler},
             {GUIName::GUI_RareElementalPopupHandler, nullptr, nullptr, 1, false},
             {GUIName::GUI_LegendElementalPopupHandler, nullptr, nullptr, 1, false},
             {GUIName::GUI_TheFirstRarePopupHandler, nullptr, nullptr, 1, false},
             {GUIName::GUI_YinYangPopupHandler, nullptr, nullptr, 1, false},
             {GUIName::GUI_MightyMarinePopupHandler, nullptr, nullptr, 1, false},
             {GUIName::GUI_OfferLengendPackHandler, nullptr, nullptr, 1, false},
             {GUIName::GUI_OfferLegendWeaponHandler},
             {GUIName::GUI_MegaPopupHandler}}) {
        const std::string name(GUIName::NameOf(c.view));
        w.gui->ShowGUIQueue(c.view);
        w.gui->ShowGUIQueue(follower);
        w.Settle();
        ASSERT_TRUE(w.Shown(c.view)) << name;
        if (c.action) w.Tap(c.cls, c.action);
        for (int i = 0; !c.action && i < c.backs; ++i) {
            w.Back();
            w.Settle();
        }
        w.Settle();
        EXPECT_FALSE(w.Shown(c.view)) << name;
        if (!c.handsOn) {
            EXPECT_FALSE(w.Shown(follower)) << name << " closes with a plain hide";
            ASSERT_EQ(w.gui->popupQueues.size(), 1u) << name << ": the follower still waits";
            // The next popup through the queue shows at once and brings the follower after it.
            w.gui->ShowGUIQueue(GUIName::GUI_XmasEventHandler);
            w.Settle();
            ASSERT_TRUE(w.Shown(GUIName::GUI_XmasEventHandler)) << name;
            // The pass shows its super-ticket offer over itself the first time.
            for (int i = 0; i < 2 && w.Shown(GUIName::GUI_XmasEventHandler); ++i) {
                w.Back();
                w.Settle();
            }
        }
        ASSERT_TRUE(w.Shown(follower)) << name << " kept the queue";
        w.Back();
        w.Settle();
        EXPECT_TRUE(w.gui->popupQueueShowed.empty()) << name;
    }
}

TEST(PopupManager, TheFurtherChecksOfferEachPopupOnItsRuleAndOnce) {
    OfferWorld w;
    // The first-rare pack: on road step 6 only, not after a purchase of this run, once.
    w.Doc().CurrentIndexProgression = 5;
    w.popups->ShowFirstRarePopup();
    w.Settle();
    EXPECT_FALSE(w.Shown(GUIName::GUI_TheFirstRarePopupHandler));
    w.Doc().CurrentIndexProgression = 6;
    w.service->isPackPurchared = true;
    w.popups->ShowFirstRarePopup();
    w.Settle();
    EXPECT_FALSE(w.Shown(GUIName::GUI_TheFirstRarePopupHandler)) << "a player who just bought is left alone";
    w.service->isPackPurchared = false;
    w.popups->ShowFirstRarePopup();
    w.Settle();
    ASSERT_TRUE(w.Shown(GUIName::GUI_TheFirstRarePopupHandler));
    EXPECT_TRUE(w.Doc().IsShowPopup);
    // Its close clears the mark, so the rule offers it again later.
    w.Tap("TheFirstRarePopup", "OnClickClose");
    w.Settle();
    EXPECT_FALSE(w.Shown(GUIName::GUI_TheFirstRarePopupHandler));
    EXPECT_FALSE(w.Doc().IsShowPopup);
    w.popups->ShowFirstRarePopup();
    w.Settle();
    EXPECT_TRUE(w.Shown(GUIName::GUI_TheFirstRarePopupHandler)) << "offered again after its close";
    w.Tap("TheFirstRarePopup", "OnClickClose");
    w.Settle();

    // The revive charm after its trial: the trial's charm and level-up are taken back.
    w.Doc().isShowTrialReviveCharm = true;
    w.Doc().isGetRevideCharm = true;
    w.Doc().isUpLevelInGameTestRevive = true;
    w.Doc().CurrentIndexProgression = 1;
    w.popups->ShowReviveCharmPopup();
    EXPECT_TRUE(w.Doc().isGetRevideCharm) << "not before road step 2";
    w.Doc().CurrentIndexProgression = 2;
    w.popups->ShowReviveCharmPopup();
    w.popups->ShowReviveCharmPopup();
    w.Settle();
    const bool charmView = w.gui->Handler(GUIName::GUI_ReviveCharmPopupHandler) != nullptr;
    EXPECT_EQ(w.Doc().isShowPopupReviveCharm, charmView) << "due until its popup is in the build";
    EXPECT_EQ(w.Doc().isGetRevideCharm, !charmView);
    EXPECT_EQ(std::count_if(w.gui->popupQueues.begin(), w.gui->popupQueues.end(),
                            [](const auto& q) { return q.Index == GUIName::GUI_ReviveCharmPopupHandler; }) +
                  (w.Shown(GUIName::GUI_ReviveCharmPopupHandler) ? 1 : 0),
              charmView ? 1 : 0);

    // The Mid-Autumn welcome once the pass has a level, never over the ocean map.
    w.Doc().midAutumn.curLevel = 0;
    w.popups->ShowWelcomeMidAutumn();
    EXPECT_FALSE(w.Doc().midAutumn.isShowWelcome);
    w.Doc().midAutumn.curLevel = 2;
    w.popups->ShowWelcomeMidAutumn();
    const bool welcomeView = w.gui->Handler(GUIName::GUI_WelcomeMidAntumnHandler) != nullptr;
    EXPECT_EQ(w.Doc().midAutumn.isShowWelcome, welcomeView);

    // The snow miracle, deep beast and arms of god offer nothing by themselves.
    w.gui->CloseAll();
    w.Settle();
    w.popups->ShowSnowMiraclePopup();
    w.popups->ShowDeepBeastPopup();
    w.popups->ShowArmsOfGodPopup();
    w.Settle();
    EXPECT_FALSE(w.Shown(GUIName::GUI_SnowMiraclePopupHandler));
    EXPECT_FALSE(w.Shown(GUIName::GUI_DeepBeastPopupHandler));
    EXPECT_FALSE(w.Shown(GUIName::GUI_ArmsOfGodPopupHandler));
}

TEST(PopupManager, TheRelicMapLetsPlayGoOnlyWithALegendBlade) {
    OfferWorld w;
    w.Doc().MapIdSelected = "atlantic";
    w.Doc().BladeIdSelected = "steel";
    w.popups->PopupCheckBladeMapRelic();
    EXPECT_TRUE(w.popups->isCanPlayGame) << "other maps take any blade";
    w.Doc().MapIdSelected = "relic";
    w.Doc().BladeIdSelected = "frostbite";
    w.popups->PopupCheckBladeMapRelic();
    EXPECT_TRUE(w.popups->isCanPlayGame) << "a legend blade";
    w.Doc().BladeIdSelected = "steel";
    w.popups->PopupCheckBladeMapRelic();
    w.Settle();
    EXPECT_FALSE(w.popups->isCanPlayGame);
    EXPECT_TRUE(w.Shown(GUIName::GUI_MapRelicMessageHandler)) << "the relic message offers a legend blade";
}
