// The coin and diamond popups in the menu scene, with the shop they bring up:
// the exchange's steps and its can't-afford state, a trade paid once however often
// Confirm is tapped, a pack bought once from a double-tapped Buy with the shop's
// packs tab already beneath to reveal it, a declined purchase that leaves the
// popup usable, and a shop shown again that hears each announcement once.
#include "../home_world.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/label.h"
#include "framework/gui/gui_handler_base.h"
#include "offers/currency_pack_offer.h"
#include "offers/iap_manager.h"
#include "offers/store_sheet.h"
#include "save/player_prefs_helper.h"
#include "screens/shop/shop_screen.h"
#include "services/remote_values.h"

#include <gtest/gtest.h>

#include <algorithm>

using GFramework::GUI::GUIName;
using testing_home::HomeWorld;

namespace {

// A home world with a purchase manager, the store's sheet and remote values, so a test can buy
// through the real popups. Tests that buy call UseStore first to choose how the store answers; the
// exchange test needs no store.
struct WalletWorld : HomeWorld {
    FirebaseConfig remote;
    WalletWorld() {
        RemoteValues::Use(&remote);
        // Creating a link over an existing path throws, so the animation folder is linked only
        // when the world has none yet.
        if (!std::filesystem::exists(dir / "anim"))
            std::filesystem::create_directory_symlink(std::string(BLADEFIN_CONTENT_DIR) + "/anim", dir / "anim");
        t->CreateObject("IAPManager")->AddComponent<IAPManager>();
        t->CreateObject("StoreSheetOverlay")->AddComponent<StoreSheetOverlay>();
    }
    // The destructor's body runs before the members are destroyed, so the global pointer is
    // cleared while remote still exists.
    ~WalletWorld() { RemoteValues::Use(nullptr); }
    // Replaces the platform services with ones whose store gives the chosen answer. With "ask" a
    // purchase waits for a tap on the sheet; with "accept" it goes through without one.
    void UseStore(const char* answer) {
        platform::Settings s;
        s.store = answer;
        // The old services are destroyed first; assigning straight away would build the new ones
        // while the old were still alive on the same profile folder.
        services.reset();
        services = std::make_unique<platform::Services>(*t.engine, (dir / "profile").string(), s);
        // The manager is initialised again after each swap, so that its products go to the new
        // store.
        IAPManager::Instance()->Init(remote);
        t.Frames(1);  // the store takes the products
    }
    template <class T> T* OpenPopup(int id) {
        gui->ShowGUI(id);
        t.Frames(40);
        return gui->GetGUI<T>(id);
    }
    // Counts how often a pack is recorded as bought, not how often it was paid for: a repeat
    // purchase adds diamonds but leaves this at one.
    int Bought(const std::string& id) {
        auto& list = Data().listIAPPurchared;
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }
    // A key never written reads as an empty JSON object, so the parser still gets valid text.
    std::unique_ptr<UserData> Stored() {
        return UserData::FromJSonString(PlayerPrefsHelper::GetString(UserDataService::USER_DATA_PREF, "{}"));
    }
};

}  // namespace

// One step is 50 diamonds and each diamond gives 40 coins, so three steps show 150 and 6000, and
// two show 100 and 4000.
TEST(CoinExchange, StepsOfFiftyDiamondsTradeOnlyWhatThePlayerHasAndOnce) {
    WalletWorld w;
    w.service->PlusDiamondBalance(120);
    w.service->PlusCoinBalance(300);
    auto* popup = w.OpenPopup<CoinPackOffer>(GUIName::GUI_CoinPackOfferHandler);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->diamondText->Text(), "0");
    EXPECT_FALSE(popup->btnCant->ActiveSelf());

    // Minus at nothing stays at nothing.
    w.Tap("CoinPackOffer", "OnClickMinusDiamond");
    EXPECT_EQ(popup->diamondNum, 0);
    EXPECT_EQ(popup->coinNum, 0);
    for (int i = 0; i < 3; ++i) w.Tap("CoinPackOffer", "OnClickPlusDiamond");
    EXPECT_EQ(popup->diamondText->Text(), "150");
    EXPECT_EQ(popup->coinText->Text(), "6000");
    // The steps are not capped at the balance; the player may pick too much and is then shown the
    // can't-afford state.
    EXPECT_TRUE(popup->btnCant->ActiveSelf()) << "150 is more than the 120 held";
    // Called directly, so the refusal has to come from the handler's own balance check and not
    // from a button that can't be tapped.
    popup->OnClickConfirmChange();
    EXPECT_EQ(w.Data().DiamondBalance, 120) << "nothing is traded past the balance";
    EXPECT_EQ(w.Data().CoinBalance, 300);

    w.Tap("CoinPackOffer", "OnClickMinusDiamond");
    EXPECT_EQ(popup->diamondText->Text(), "100");
    EXPECT_EQ(popup->coinText->Text(), "4000");
    EXPECT_FALSE(popup->btnCant->ActiveSelf());
    w.Tap("CoinPackOffer", "OnClickConfirmChange");
    // The first tap takes 120 to 20 diamonds and 300 to 4300 coins, then sets the amount back to
    // zero, so the second has nothing to trade.
    w.Tap("CoinPackOffer", "OnClickConfirmChange");  // a double tap trades nothing more
    EXPECT_EQ(w.Data().DiamondBalance, 20);
    EXPECT_EQ(w.Data().CoinBalance, 4300);
    auto stored = w.Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->DiamondBalance, 20) << "on disk when the trade returns";
    EXPECT_EQ(stored->CoinBalance, 4300);
    EXPECT_EQ(popup->diamondText->Text(), "0") << "the exchange starts over";
    EXPECT_EQ(popup->coinText->Text(), "0");

    // A new showing starts from nothing too.
    w.Tap("CoinPackOffer", "OnClickPlusDiamond");
    // The popup is closed with 50 diamonds picked but not confirmed; that amount must not turn up
    // in the next showing.
    w.Back();
    w.t.Frames(40);
    EXPECT_FALSE(w.Shown(GUIName::GUI_CoinPackOfferHandler));
    popup = w.OpenPopup<CoinPackOffer>(GUIName::GUI_CoinPackOfferHandler);
    EXPECT_EQ(popup->diamondNum, 0);
    EXPECT_EQ(popup->diamondText->Text(), "0");
}

TEST(CurrencyPacks, ABuyBringsTheShopBeneathAndGrantsOnce) {
    WalletWorld w;
    // The store has to wait for an answer here, so that the spinner and the shop can be seen while
    // the purchase is still open.
    w.UseStore("ask");
    w.OpenHome();
    auto* popup = w.OpenPopup<CoinPackOffer>(GUIName::GUI_CoinPackOfferHandler);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PriceGoldBagText->Text(), "$1.99") << "the store's price";

    // Declined: nothing granted, the popup stays and Buy works again.
    w.Tap("CoinPackOffer", "OnClickBtnBuyGoldBag");
    w.t.Frames(2);
    EXPECT_TRUE(w.Shown(GUIName::GUI_LoadingAdsHandler)) << "the spinner";
    EXPECT_TRUE(w.Shown(GUIName::GUI_ShopHandler)) << "the packs tab comes at once";
    // The sheet exists only once the request has reached the store; without it there would be
    // nothing to cancel.
    ASSERT_TRUE(w.services->Store().Sheet());
    w.Tap("StoreSheet", "OnCancelClicked");
    w.t.Frames(40);
    EXPECT_EQ(w.Data().CoinBalance, 0);
    EXPECT_EQ(w.Bought(IAPManager::goldcoinPack), 0);
    EXPECT_TRUE(w.Shown(GUIName::GUI_CoinPackOfferHandler));
    EXPECT_FALSE(w.Shown(GUIName::GUI_LoadingAdsHandler));

    // Bought from a double tap: one request, one grant, and the shop reveals it.
    popup->OnClickBtnBuyGoldBag();
    // Both calls fall in the same frame, before the spinner can get in the way. Two grants would
    // show as 4000 coins instead of 2000.
    popup->OnClickBtnBuyGoldBag();
    w.t.Frames(2);
    ASSERT_TRUE(w.services->Store().Sheet());
    w.Tap("StoreSheet", "OnBuyClicked");
    w.t.Frames(40);
    EXPECT_EQ(w.Data().CoinBalance, 2000);
    EXPECT_EQ(w.Bought(IAPManager::goldcoinPack), 1);
    EXPECT_FALSE(w.Shown(GUIName::GUI_CoinPackOfferHandler)) << "closed after the purchase";
    EXPECT_FALSE(w.Shown(GUIName::GUI_LoadingAdsHandler));
    auto* shop = w.gui->GetGUI<ShopScreen>(GUIName::GUI_ShopHandler);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->UnlockPackageScreen->ActiveSelf()) << "the shop reveals the coins";
    // The purchase holds a single item, so more than one cell would mean the reveal was filled
    // more than once.
    EXPECT_EQ(shop->ItemParentGrid->GetObject().ChildCount(), 1u) << "one coin bag";

    // An answer for a pack of the other popup, or another coin pack, is not this popup's.
    popup = w.OpenPopup<CoinPackOffer>(GUIName::GUI_CoinPackOfferHandler);
    popup->OnSuccessPurchase(IAPManager::diamondSmall);
    // The two coin pack ids belong to the same currency, so the popup must compare the whole id
    // and not just the kind of pack.
    popup->OnSuccessPurchase(IAPManager::goldcoinPackOrigin);
    w.t.Frames(40);
    EXPECT_TRUE(w.Shown(GUIName::GUI_CoinPackOfferHandler));
    w.Tap("CoinPackOffer", "OnClickClose");
    w.t.Frames(40);

    // The diamond packs the same way; a repeat purchase grants again.
    w.UseStore("accept");
    auto* diamonds = w.OpenPopup<DiamondPackOffer>(GUIName::GUI_DiamondPackOfferHandler);
    ASSERT_NE(diamonds, nullptr);
    w.Tap("DiamondPackOffer", "OnClickBtnBuyDiamondMedium");
    w.t.Frames(40);
    // One medium pack gives 150 diamonds, so the second purchase below must bring the total to
    // 300.
    EXPECT_EQ(w.Data().DiamondBalance, 150);
    EXPECT_FALSE(w.Shown(GUIName::GUI_DiamondPackOfferHandler));
    diamonds = w.OpenPopup<DiamondPackOffer>(GUIName::GUI_DiamondPackOfferHandler);
    w.Tap("DiamondPackOffer", "OnClickBtnBuyDiamondMedium");
    w.t.Frames(40);
    EXPECT_EQ(w.Data().DiamondBalance, 300);
    // Two purchases, one record: the list keeps an id once while the balance grows each time.
    EXPECT_EQ(w.Bought(IAPManager::diamondMedium), 1);
    EXPECT_EQ(w.Stored()->DiamondBalance, 300);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(CurrencyPacks, AShopShownAgainHearsEachAnnouncementOnceAndNoneOnceHidden) {
    WalletWorld w;
    w.gui->ShowGUI(GUIName::GUI_ShopHandler, {ShopScreen::Data{ShopScreen::PackTab, {}}});
    w.t.Frames(2);
    auto* shop = w.gui->GetGUI<ShopScreen>(GUIName::GUI_ShopHandler);
    ASSERT_NE(shop, nullptr);
    // The currency popups show an existing shop again directly.
    shop->Show({ShopScreen::Data{ShopScreen::PackTab, {}}});
    // This is the third showing against a single hide. If every showing added a subscription of
    // its own, some could outlive the hide and open the reveal on a hidden shop.
    shop->Show({ShopScreen::Data{ShopScreen::PackTab, {}}});
    w.t.Frames(2);
    w.gui->HideGUI(GUIName::GUI_ShopHandler);
    w.t.Frames(40);
    MessageBus::Annouce(Message(MessageBusType::UnlockPackageID, std::string(IAPManager::goldcoinPack)));
    // The frames give a late reaction time to appear; checking straight after the announcement
    // could miss it.
    w.t.Frames(3);
    EXPECT_FALSE(shop->UnlockPackageScreen->ActiveSelf()) << "a hidden shop has no subscription left over";
}

TEST(CurrencyPacks, OverTheReachedItemOfferABuyBringsNoShopAndNoReveal) {
    WalletWorld w;
    w.UseStore("accept");
    int reveals = 0;
    // No shop is on screen in this case, so there is no reveal to look at. The test counts the
    // announcement that would trigger one instead.
    MessageBus::Instance()->Subscribe(MessageBusType::UnlockPackageID, w.coordinator,
                                      [&](const Message&) { ++reveals; });
    w.gui->ShowGUI(GUIName::GUI_OfferProgressionHandler);
    w.t.Frames(40);
    // The offer must be up before the coin popup opens and buys, since its presence is what keeps
    // the shop away.
    ASSERT_TRUE(w.Shown(GUIName::GUI_OfferProgressionHandler));
    auto* popup = w.OpenPopup<CoinPackOffer>(GUIName::GUI_CoinPackOfferHandler);
    ASSERT_NE(popup, nullptr);
    popup->OnClickBtnBuyGold();
    w.t.Frames(40);
    // The coins arrive even though nothing is announced: the grant does not depend on the shop or
    // its reveal.
    EXPECT_EQ(w.Data().CoinBalance, 1000) << "granted";
    EXPECT_FALSE(w.Shown(GUIName::GUI_ShopHandler)) << "the offer stays in front";
    EXPECT_EQ(reveals, 0);
    EXPECT_TRUE(w.Shown(GUIName::GUI_OfferProgressionHandler));
    EXPECT_FALSE(w.Shown(GUIName::GUI_CoinPackOfferHandler));
}
