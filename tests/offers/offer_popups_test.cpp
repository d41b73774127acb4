// The short offer popups and the coordinator's offer rules: the mega pack comes
// through the queue at most once in two play days and lets the queue go on, the
// no-ads offer buys once however often Buy is tapped and stays usable after a
// declined purchase, and the mermaid's welcome comes once and leads to the
// welcome pack.
#include "offer_world.h"

#include "app/game_service.h"
#include "engine/ui/button.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_no_ads_confirm_popup.h"
#include "offers/mega_popup.h"
#include "offers/wellcome_newbie_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using GFramework::GUI::GUIName;
using offertest::OfferWorld;

namespace {

// The empty first-frame hook replaces GameService's own, so the tests decide when an offer rule
// runs by calling it directly.
class QuietCoordinator final : public GameService {
public:
    void OnFirstFrame() override {}
};

// The store keeps its default "ask" answer here, so a purchase stays pending until a test taps Buy
// or Cancel on the StoreSheet.
struct RulesWorld : OfferWorld {
    GameService* game = nullptr;
    RulesWorld() {
        game = t->CreateObject("GameService")->AddComponent<QuietCoordinator>();
        t.Frames(1);
    }
};

}  // namespace

TEST(OfferRules, TheMegaPackIsQueuedOnceAPairOfDaysAndLetsTheQueueGoOn) {
    RulesWorld w;
    // The rule counts whole play days, so the fraction is dropped first: at 3.6 days played, today
    // is 3 and the stored day is expected to be 4, the second day of the pair.
    const float today = static_cast<float>(std::floor(w.service->DayUserPlayed()));
    w.Doc().CurrentIndexProgression = 8;
    w.game->ShowMegaPack();
    w.Settle();
    EXPECT_FALSE(w.Shown(GUIName::GUI_MegaPopupHandler)) << "only at road index 9 or 20";

    w.Doc().CurrentIndexProgression = 9;
    // With this offer ahead in the queue, the mega pack is not on screen when the second
    // ShowMegaPack call comes. A check for a visible popup alone would let a duplicate in.
    w.gui->ShowGUIQueue(GUIName::GUI_VurozurazOfferHandler);
    w.game->ShowMegaPack();
    w.game->ShowMegaPack();
    w.Settle();
    EXPECT_FLOAT_EQ(w.Doc().dayShowMegaPack, today + 1);
    ASSERT_TRUE(w.Stored());
    EXPECT_FLOAT_EQ(w.Stored()->dayShowMegaPack, today + 1) << "saved at once";
    // Another offer was queued first; the mega pack waits behind it, once.
    EXPECT_TRUE(w.Shown(GUIName::GUI_VurozurazOfferHandler));
    w.Tap("VurozurazOffer", "OnClickClose");
    w.Settle();
    ASSERT_TRUE(w.Shown(GUIName::GUI_MegaPopupHandler));

    bool heard = false;
    MegaPopup::Data data;
    data._onClose = engine::Callback<bool>(w.game, [&](bool closed) { heard = closed; });
    // ShowMegaPack opened this popup through the queue, so the test puts its own data in
    // afterwards. That has to happen before Back, which triggers the callback; heard turns true
    // only if the close passes true.
    w.gui->GetGUI<MegaPopup>(GUIName::GUI_MegaPopupHandler)->data = data;
    // This entry shows what comes next in the queue: a second mega pack queued earlier would come
    // up ahead of it.
    w.gui->ShowGUIQueue(GUIName::GUI_RareElementalPopupHandler);
    w.Back();
    w.Settle();
    EXPECT_FALSE(w.Shown(GUIName::GUI_MegaPopupHandler));
    EXPECT_TRUE(heard) << "the opener hears the close";
    EXPECT_TRUE(w.Shown(GUIName::GUI_RareElementalPopupHandler)) << "the queue goes on, and no second mega popup";

    // Owning the pack ends the offer.
    w.Doc().dayShowMegaPack = -1;
    // The road index is still 9 and the stored day now lies before today, so ownership is left as
    // the reason for the refusal.
    w.Doc().listIAPPurchared.push_back(IAPManager::megaPack);
    EXPECT_FALSE(w.game->IsCanShowMegaPack());
}

TEST(OfferRules, CoinPacksAloneLeaveTheLegendPackOnOffer) {
    RulesWorld w;
    w.Doc().CurrentIndexProgression = 24;
    w.Doc().listIAPPurchared = {IAPManager::offer1000goldPack, IAPManager::plus1000goldPack};
    // True here means that no pack other than coin packs was bought, so a list with two purchases
    // still passes.
    EXPECT_TRUE(w.game->CheckIAPPurchared());
    EXPECT_TRUE(w.game->IsCanShowLegendPack());
    w.game->ShowLegendPack();
    w.Settle();
    EXPECT_TRUE(w.Shown(GUIName::GUI_OfferLengendPackHandler));
    EXPECT_TRUE(w.Doc().isShowNewLegend);

    w.Doc().listIAPPurchared.push_back(IAPManager::NoAdsID);
    EXPECT_FALSE(w.game->CheckIAPPurchared()) << "any other pack makes a paying player";
    // Emptying the list takes the no-ads purchase out of play, so the next refusal comes from road
    // index 26 and not from a paying player.
    w.Doc().listIAPPurchared.clear();
    w.Doc().CurrentIndexProgression = 26;
    EXPECT_FALSE(w.game->IsCanShowLegendPack()) << "past 24 only after a finished win streak";
    w.Doc().isEndCombowin = true;
    EXPECT_TRUE(w.game->IsCanShowLegendPack());
}

TEST(OfferRules, TheMermaidGreetsOnceAndLeadsToTheWelcomePack) {
    RulesWorld w;
    w.Doc().CurrentIndexProgression = 1;
    w.game->ShowMermaidMessage();
    w.Settle();
    ASSERT_TRUE(w.Shown(GUIName::GUI_MermaidMessageHandler));
    // The saved copy is read while the message is still open: showing it must write the flag,
    // without waiting for the close.
    ASSERT_TRUE(w.Stored());
    EXPECT_TRUE(w.Stored()->isShowOfferNewbie);
    w.Tap("MermaidMessage", "OnCloseClick");
    w.Settle();
    EXPECT_FALSE(w.Shown(GUIName::GUI_MermaidMessageHandler));
    ASSERT_TRUE(w.Shown(GUIName::GUI_WellcomeNewbiePopupHandler));
    auto* welcome = w.gui->GetGUI<WellcomeNewbiePopup>(GUIName::GUI_WellcomeNewbiePopupHandler);
    ASSERT_TRUE(welcome->data);
    EXPECT_FALSE(welcome->data->IsDiscount) << "the full welcome pack";
    w.Tap("WellcomeNewbiePopup", "OnCloseClicked");
    w.Settle();

    // Both popups are closed by now and the road index is unchanged, so the greeting stays away
    // because it was already given.
    w.game->ShowMermaidMessage();
    w.Settle();
    EXPECT_FALSE(w.Shown(GUIName::GUI_MermaidMessageHandler)) << "once";
}

TEST(NoAdsOffer, BuysOnceAndStaysUsableAfterADeclinedPurchase) {
    RulesWorld w;
    int successes = 0, failures = 0;
    IAPNoAdsConfirmPopup::Data data;
    // Counters rather than flags, so a callback that ran twice would show.
    data.onSuccess = engine::Callback<>(w.game, [&] { ++successes; });
    data.OnFail = engine::Callback<>(w.game, [&] { ++failures; });
    w.gui->ShowGUI(GUIName::GUI_IAPNoAdsConfirmHandler, {data});
    w.Settle();
    auto* popup = w.gui->GetGUI<IAPNoAdsConfirmPopup>(GUIName::GUI_IAPNoAdsConfirmHandler);
    ASSERT_TRUE(popup);

    // Declined: nothing changes and Buy works again.
    w.Tap("IAPNoAdsConfirmPopup", "OnClickBtnBuy");
    w.t.Frames(2);
    ASSERT_TRUE(w.Store().Sheet());
    w.Tap("StoreSheet", "OnCancelClicked");
    w.Settle();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(w.Doc().IsNoAds);
    EXPECT_TRUE(popup->btnBuy->interactable);
    EXPECT_TRUE(w.Shown(GUIName::GUI_IAPNoAdsConfirmHandler));

    // Tapped twice, bought once; the popup closes by itself.
    popup->OnClickBtnBuy();
    // Calling the handler directly reaches it whatever state the button is in, so the popup itself
    // has to ignore the second call.
    popup->OnClickBtnBuy();
    w.t.Frames(2);
    ASSERT_TRUE(w.Store().Sheet());
    w.Tap("StoreSheet", "OnBuyClicked");
    w.Settle();
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(w.Doc().IsNoAds);
    EXPECT_EQ(std::count(w.Doc().listIAPPurchared.begin(), w.Doc().listIAPPurchared.end(), IAPManager::NoAdsID), 1);
    EXPECT_FALSE(w.Shown(GUIName::GUI_IAPNoAdsConfirmHandler));
    EXPECT_FALSE(w.Shown(GUIName::GUI_LoadingAdsHandler));
    EXPECT_TRUE(w.Doc().isClosePopupNoAds);
    // The pack's bonus fish follows the offer once it has gone.
    ASSERT_TRUE(w.Shown(GUIName::GUI_IAPNoAdsBonusHandler));
    w.Tap("IAPNoAdsBonusPopup", "OnClickClose");
    w.Settle();
    EXPECT_FALSE(w.Shown(GUIName::GUI_IAPNoAdsBonusHandler));

    // The back key closes a fresh showing.
    w.gui->ShowGUI(GUIName::GUI_IAPNoAdsConfirmHandler, {IAPNoAdsConfirmPopup::Data{}});
    w.Settle();
    // The earlier close left this flag true. Showing the offer must clear it, or the last check
    // below would pass on the old value.
    EXPECT_FALSE(w.Doc().isClosePopupNoAds) << "an open offer is not closed";
    w.Back();
    w.Settle();
    EXPECT_FALSE(w.Shown(GUIName::GUI_IAPNoAdsConfirmHandler));
    EXPECT_TRUE(w.Doc().isClosePopupNoAds);
}
