// The Christmas pass screen over a running game: its automatic ticket offers, its
// claims, and its ticket popup bought through the store's sheet.
#include "../../offers/offer_world.h"

#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "framework/gui/gui_name.h"
#include "screens/christmas/xmas_event.h"
#include "screens/christmas/xmas_ticket.h"

#include <gtest/gtest.h>

using GFramework::GUI::GUIName;

namespace {

// Builds one reward cell of a pass whose levels take 10 fragments each. A level 2 cell therefore
// has a fragmentTotal of 20 and a valueOwned of 1.5. Coins and diamonds default to zero, which
// suits a stocking.
XmasEventItemData Row(const std::string& id, XmasItemType ticket, ItemType kind, int level, int coins = 0,
                      int diamonds = 0) {
    XmasEventItemData row;
    row.Id = id;
    row.TicketType = ticket;
    // Only premium cells depend on a purchase; a free cell needs nothing beyond its level.
    row.requireUnlock.UnlockBy = ticket == XmasItemType::Premium ? UnlockType::BuyAPIEvent : UnlockType::None;
    row.requireUnlock.ItemType = kind;
    row.requireUnlock.fragmentUnlock = 10;
    row.requireUnlock.fragmentNextUnlock = 10;
    row.requireUnlock.fragmentTotal = 10 * level;
    row.requireUnlock.valueOwned = static_cast<float>(level) - 0.5f;
    row.requireUnlock.BonusCoin = coins;
    row.requireUnlock.BonusDiamond = diamonds;
    row.requireUnlock.level = level;
    return row;
}

// A running game with a pass of two levels, each with a free and a premium cell. The rows go into
// the shared game configuration, not into this object, so the destructor empties them again before
// the base world is torn down.
struct PassWorld : offertest::OfferWorld {
    PassWorld() {
        GameConfigManager::Instance()->FishDataConfig->XmasItemDatas = {
            Row("free_coin_1", XmasItemType::Free, ItemType::Coin, 1, 50),
            Row("premium_diamond_1", XmasItemType::Premium, ItemType::Diamond, 1, 0, 5),
            Row("free_stocking_2", XmasItemType::Free, ItemType::Stocking, 2),
            Row("premium_coin_2", XmasItemType::Premium, ItemType::Coin, 2, 150),
        };
    }
    ~PassWorld() { GameConfigManager::Instance()->FishDataConfig->XmasItemDatas.clear(); }
    // The saved pass record has to be filled in before this call, because opening the pass is also
    // what brings up the automatic ticket offer. By the time it returns, that offer may already
    // lie over the pass.
    XmasEvent* OpenPass() {
        gui->ShowGUIQueue(GUIName::GUI_XmasEventHandler);
        Settle();
        return gui->GetGUI<XmasEvent>(GUIName::GUI_XmasEventHandler);
    }
    XmasTicket* Ticket() { return gui->GetGUI<XmasTicket>(GUIName::GUI_XmasTicketHandler); }
    // Asks first whether the popup itself is shown: ActiveSelf reads only the panel's own flag,
    // which can stay set inside a hidden popup.
    bool OfferShown(bool super) {
        XmasTicket* t = Ticket();
        if (!Shown(GUIName::GUI_XmasTicketHandler) || !t) return false;
        return super ? t->offerVIP->ActiveSelf() : t->offer->ActiveSelf();
    }
};

}  // namespace

// The automatic offers skip a ticket the player holds: the super offer when the
// super ticket is held, the regular one when either is (judged by the pass record,
// since a pack may record tickets it never granted).
TEST(XmasPass, AutomaticTicketOffersNeverSellAHeldTicket) {
    // The first three flags are the saved state, the last two the offers expected from it.
    struct Case {
        const char* what;
        bool superSeen, ticket, vip;
        bool superOffer, regularOffer;
    };
    for (const Case& c : std::vector<Case>{
             {"first opening, nothing held", false, false, false, true, false},
             {"first opening, super ticket held", false, false, true, false, false},
             {"first opening, regular ticket held", false, true, false, true, false},
             {"super offer seen, nothing held", true, false, false, false, true},
             {"super offer seen, regular ticket held", true, true, false, false, false},
             {"super offer seen, super ticket held", true, false, true, false, false},
         }) {
        // A new world for each case, so no offer already shown or flag already set carries over to
        // the next.
        PassWorld w;
        XmasEventInfo& x = w.Doc().xmas;
        x.curLevel = 1;
        x.fragmentTotal = 10;
        x.isFirstOfferSuperVip = c.superSeen;
        x.isBuyTicket = c.ticket;
        x.isBuyTicketVip = c.vip;
        ASSERT_NE(w.OpenPass(), nullptr) << c.what;
        EXPECT_EQ(w.OfferShown(true), c.superOffer) << c.what;
        EXPECT_EQ(w.OfferShown(false), c.regularOffer) << c.what;
        // Checks the popup as a whole too: with neither offer due, it must not open on some other
        // panel. For a first opening with the super ticket held, that means no fallback to the
        // regular offer.
        EXPECT_EQ(w.Shown(GUIName::GUI_XmasTicketHandler), c.superOffer || c.regularOffer) << c.what;
    }
}

TEST(XmasPass, AClaimGrantsOnceAndOnlyWhenTheCellIsOpen) {
    PassWorld w;
    XmasEventInfo& x = w.Doc().xmas;
    x.curLevel = 1;
    // Twelve fragments pass level 1, which ends at 10, and fall short of level 2, which ends at
    // 20.
    x.fragmentTotal = 12;
    x.isFirstOfferSuperVip = true;
    XmasEvent* pass = w.OpenPass();
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(w.Shown(GUIName::GUI_XmasTicketHandler));  // the regular offer, once
    // Closes the offer so that the pass is on top again for the claim tapped below.
    w.Back();
    w.Settle();
    const int coins = w.Doc().CoinBalance;
    // The reached free cell is open; the premium one waits for a ticket; level 2 is locked.
    EXPECT_EQ(w.service->ClaimXmasCell("premium_diamond_1", ItemType::Diamond, 0, 5, 0),
              UserDataService::XmasClaim::Refused);
    // This cell is free, so only its level can be the reason for the refusal.
    EXPECT_EQ(w.service->ClaimXmasCell("free_stocking_2", ItemType::Stocking, 0, 0, 0),
              UserDataService::XmasClaim::Refused);
    // The button is named after the row's Id, and the 50 coins expected below are the BonusCoin
    // given to that row.
    w.Tap("XmasEvent", "claim_free_coin_1");
    w.Settle();
    EXPECT_EQ(w.Doc().CoinBalance, coins + 50);
    // Claimed: the second claim of the same cell pays nothing.
    EXPECT_EQ(w.service->ClaimXmasCell("free_coin_1", ItemType::Coin, 50, 0, 0), UserDataService::XmasClaim::Refused);
    // The result alone would not show that nothing was paid, so the balance is read again.
    EXPECT_EQ(w.Doc().CoinBalance, coins + 50);
    auto stored = w.Stored();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->CoinBalance, coins + 50) << "a claim is on disk at once";
    // Compares the whole list: the two refused cells must leave no entry, and the repeated claim
    // must not add a second one.
    EXPECT_EQ(stored->xmas.listUnlockedItem, std::vector<std::string>{"free_coin_1"});
    // The reward shows in the ticket popup.
    ASSERT_TRUE(w.Shown(GUIName::GUI_XmasTicketHandler));
    EXPECT_TRUE(w.Ticket()->reward->ActiveSelf());
}

TEST(XmasPass, ATicketBoughtOpensThePremiumRowAndACancelledOneChargesNothing) {
    PassWorld w;
    XmasEventInfo& x = w.Doc().xmas;
    x.curLevel = 1;
    x.fragmentTotal = 12;
    // With the super offer marked as seen and no ticket held, the pass opens on the regular offer,
    // which is the one bought here.
    x.isFirstOfferSuperVip = true;
    ASSERT_NE(w.OpenPass(), nullptr);
    ASSERT_TRUE(w.OfferShown(false));
    w.Tap("XmasTicket", "OnclickBuy");
    w.Settle();
    // A second tap while the store asks starts no second purchase.
    w.Ticket()->OnclickBuy();
    w.Tap("StoreSheet", "OnCancelClicked");
    w.Settle();
    EXPECT_FALSE(w.Doc().xmas.isBuyTicket);
    // Neither the first tap nor the one made while the sheet was open may leave a purchase behind
    // after the cancel.
    EXPECT_TRUE(w.Doc().listIAPPurchared.empty());
    EXPECT_FALSE(w.Ticket()->isBuying) << "a cancelled purchase lets Buy work again";
    w.Tap("XmasTicket", "OnclickBuy");
    w.Settle();
    w.Tap("StoreSheet", "OnBuyClicked");
    w.Settle();
    EXPECT_TRUE(w.Doc().xmas.isBuyTicket);
    EXPECT_EQ(std::count(w.Doc().listIAPPurchared.begin(), w.Doc().listIAPPurchared.end(),
                         std::string("com.velmor.christmasticket")),
              1);
    EXPECT_TRUE(w.Ticket()->owner->ActiveSelf());
    w.Tap("XmasTicket", "OnClickClose");
    w.Settle();
    // Read after the purchase, so the difference below is the claim's alone. The same cell is
    // refused without a ticket in the test above.
    const int diamonds = w.Doc().DiamondBalance;
    w.Tap("XmasEvent", "claim_premium_diamond_1");
    w.Settle();
    EXPECT_EQ(w.Doc().DiamondBalance, diamonds + 5);
}

TEST(XmasPass, AStockingWithoutTheFullTicketOpensTheDiscountOffer) {
    PassWorld w;
    XmasEventInfo& x = w.Doc().xmas;
    x.curLevel = 2;
    // Exactly the total of level 2, so the stocking is reached and its level cannot be what holds
    // it back.
    x.fragmentTotal = 20;
    x.isFirstOfferSuperVip = true;
    x.isBuyTicket = true;  // held through the discount ticket alone
    // The purchase list names the discount ticket only, so isBuyTicket is true although the full
    // ticket was never bought.
    w.Doc().listIAPPurchared = {"com.velmor.discountxmasticket"};
    ASSERT_NE(w.OpenPass(), nullptr);
    const int coins = w.Doc().CoinBalance;
    w.Tap("XmasEvent", "claim_free_stocking_2");
    w.Settle();
    EXPECT_EQ(w.Doc().CoinBalance, coins);
    EXPECT_TRUE(w.Doc().xmas.isCanGetDiscountTicket);
    // A held ticket keeps the automatic regular offer away, so this panel is here because of the
    // tap on the stocking.
    EXPECT_TRUE(w.OfferShown(false));
    EXPECT_TRUE(w.Ticket()->discountButton->ActiveSelf());
}

TEST(XmasPass, ASavedLevelOutOfRangeShowsThePassWithoutAnOpenCellBeyondIt) {
    PassWorld w;
    XmasEventInfo& x = w.Doc().xmas;
    x.curLevel = 99;
    x.oldLevel = -3;
    x.fragmentTotal = 20;
    x.isFirstOfferSuperVip = true;
    // With this ticket held and the super offer seen, no offer opens over the pass, so the single
    // Back below reaches the pass itself.
    x.isBuyTicket = true;
    XmasEvent* pass = w.OpenPass();
    ASSERT_NE(pass, nullptr);
    // The screen works with limited copies: 99 comes down to 31 and -3 comes up to 0. The upper
    // limit does not follow the rows, which end at level 2 here.
    EXPECT_EQ(pass->level, 31);
    EXPECT_EQ(pass->oldLevel, 0);
    w.Back();
    w.Settle();
    EXPECT_FALSE(w.Shown(GUIName::GUI_XmasEventHandler)) << "the back key closes the pass";
}
