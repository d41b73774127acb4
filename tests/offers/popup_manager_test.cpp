// The offer scheduler: the chain's pacing (from the fourth counted match, never
// after a match that filled the bar, one a screen, each pack once) and the one-off
// popups of the home and result screens.
#include "offer_world.h"

#include "framework/gui/gui_name.h"
#include "offers/wellcome_newbie_popup.h"

#include <gtest/gtest.h>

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
    w.Tap("PackOfferPopup", "OnCloseClicked");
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
    EXPECT_TRUE(popup->data.IsDiscount);
    EXPECT_EQ(popup->PackId(), IAPManager::wellcomnewbiediscount);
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
