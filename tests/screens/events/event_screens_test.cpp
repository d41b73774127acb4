// The seasonal events' screens as a player uses them: the moon festival pass pays
// a claim once however often it is tapped, a declined lantern ticket grants and
// charges nothing and Buy works again, a bought one opens the ticket row within a
// frame; a saved pass level out of range opens the screen with the slider at an
// end; the lucky draw's needle turns at its bounds and picks the sector under it;
// a waiting card counts down by rarity, a clock set back does not lengthen its
// wait, and diamonds never buy an item twice.
#include "../../offers/offer_world.h"

#include "engine/core/iso_date.h"
#include "engine/core/object.h"
#include "screens/gui_waiting_unlock_item.h"
#include "screens/lucky_draw/luckydraw.h"
#include "screens/midautumn/gui_item_mid_autumn_event.h"
#include "screens/midautumn/mid_autumn_event.h"
#include "screens/midautumn/mid_autumn_ticket_popup.h"
#include "screens/waiting_items/waiting_items.h"

#include <algorithm>

using GFramework::GUI::GUIName;
using offertest::OfferWorld;

namespace {

// Searches the live cells of the whole engine, so the pass has to be open first. An unknown id
// gives null, which is why the callers assert the result before using it.
GUI_ItemMidAutumnEvent* Cell(testing_support::TestEngine& t, const std::string& id) {
    for (auto* cell : t->FindComponents<GUI_ItemMidAutumnEvent>())
        if (cell->ID == id) return cell;
    return nullptr;
}

// Counts entries instead of only looking for one, so an item granted twice shows up as 2.
long Count(const std::vector<std::string>& list, const std::string& id) { return std::count(list.begin(), list.end(), id); }

}  // namespace

TEST(MoonPass, AClaimPaysOnceAndTheTicketOnlyWhenBought) {
    OfferWorld w;
    auto* pass = w.Open<MidAutumnEvent>(GUIName::GUI_MidAutumnEventHandler);
    ASSERT_TRUE(pass);
    GUI_ItemMidAutumnEvent* coins = Cell(w.t, "moon_free_coin_0");
    GUI_ItemMidAutumnEvent* blade = Cell(w.t, "starlantern");
    ASSERT_TRUE(coins && blade);
    EXPECT_EQ(coins->State(), "claim");
    EXPECT_NE(blade->State(), "claim") << "the ticket row waits for the ticket";
    ASSERT_TRUE(Cell(w.t, "moon_free_coin_2"));
    EXPECT_EQ(Cell(w.t, "moon_free_coin_2")->State(), "locked");

    // Both presses come before Settle, so the second arrives before the first claim has had time
    // to finish. A balance of 200 and one list entry mean that it paid nothing.
    coins->OnButtonClaimClicked();
    coins->OnButtonClaimClicked();
    w.Settle();
    EXPECT_EQ(w.Doc().CoinBalance, 200);
    EXPECT_EQ(Count(w.Doc().midAutumn.listUnlockedItem, "moon_free_coin_0"), 1);
    // Clears the ticket popup away if it is up, so that the purchase below starts from
    // OnClickBuyTicket.
    w.gui->HideGUI(GUIName::GUI_MidAutumnTicketPopupHandler);
    w.Settle();

    // Declined at the store: nothing granted, and Buy asks again.
    pass->OnClickBuyTicket();
    w.Settle();
    auto* ticket = w.gui->GetGUI<MidAutumnTicketPopup>(GUIName::GUI_MidAutumnTicketPopupHandler);
    ASSERT_TRUE(ticket);
    // The second press falls while the first purchase is still open and must not start another.
    ticket->OnclickBuy();
    ticket->OnclickBuy();
    w.t.Frames(2);
    ASSERT_TRUE(w.Store().Sheet());
    w.Tap("StoreSheet", "OnCancelClicked");
    w.Settle();
    EXPECT_FALSE(w.Doc().midAutumn.isBuyTicket);
    EXPECT_TRUE(w.Doc().listIAPPurchared.empty());
    EXPECT_EQ(Count(w.Doc().listBladeUnlocked, "starlantern"), 0);
    // Cancelling has to clear the buying state, because otherwise the next OnclickBuy would be
    // swallowed like the double press above.
    EXPECT_FALSE(ticket->Buying());

    ticket->OnclickBuy();
    w.t.Frames(2);
    ASSERT_TRUE(w.Store().Sheet());
    w.Tap("StoreSheet", "OnBuyClicked");
    w.Settle();
    EXPECT_TRUE(w.Doc().midAutumn.isBuyTicket);
    EXPECT_EQ(w.Doc().BladeIdSelected, "starlantern");
    // Buy was pressed three times in all, but only the confirmed sheet may leave a purchase in the
    // list.
    EXPECT_EQ(Count(w.Doc().listIAPPurchared, IAPManager::MidAutumnTicketOrigin), 1);
    EXPECT_EQ(blade->State(), "claim") << "a reached ticket cell opens within a frame of the ticket";
    EXPECT_FALSE(pass->btnBuyTicket->ActiveSelf());
}

TEST(MoonPass, ASavedLevelOutOfRangeOpensAtAnEndOfTheTrack) {
    // Two rows make the smallest track with a step between levels. At level 1 with 30 fragments,
    // 20 are already used up by the row's total and 10 of the next 20 are gathered, so the slider
    // stands at 1 + 10 / 20 = 1.5.
    std::vector<MidAutumnEventItemData> rows(2);
    rows[0].TicketType = rows[1].TicketType = MidAutumnItemType::Premium;
    rows[0].requireUnlock.level = 0;
    rows[0].requireUnlock.fragmentNextUnlock = 20;
    rows[1].requireUnlock.level = 1;
    rows[1].requireUnlock.valueOwned = 1;
    rows[1].requireUnlock.fragmentTotal = 20;
    rows[1].requireUnlock.fragmentNextUnlock = 20;
    EXPECT_FLOAT_EQ(MidAutumnEvent::TargetValue(rows, 0, 0), 0);
    EXPECT_FLOAT_EQ(MidAutumnEvent::TargetValue(rows, 1, 30), 1.5f);
    EXPECT_FLOAT_EQ(MidAutumnEvent::TargetValue(rows, -4, 0), 0) << "below the track: its start";
    EXPECT_FLOAT_EQ(MidAutumnEvent::TargetValue(rows, 99, 0), MidAutumnEvent::kSliderMax) << "past it: its end";
    EXPECT_FLOAT_EQ(MidAutumnEvent::TargetValue({}, 0, 40), 0) << "no row at level 0: the start";

    OfferWorld w;
    // The level and the fragments both lie far past the track and are set before the screen opens,
    // since the slider's target is worked out from the saved values. The last cell must still be
    // claimable, and only once.
    w.Doc().midAutumn.curLevel = 99;
    w.Doc().midAutumn.fragmentTotal = 5000;
    auto* pass = w.Open<MidAutumnEvent>(GUIName::GUI_MidAutumnEventHandler);
    ASSERT_TRUE(pass);
    EXPECT_FLOAT_EQ(pass->targetValue, MidAutumnEvent::kSliderMax);
    GUI_ItemMidAutumnEvent* last = Cell(w.t, "moon_free_coin_14");
    ASSERT_TRUE(last);
    last->OnButtonClaimClicked();
    last->OnButtonClaimClicked();
    w.Settle();
    EXPECT_EQ(w.Doc().CoinBalance, 1500);
}

TEST(LuckyDraw, TheNeedleTurnsAtItsBoundsAndPicksTheSectorUnderIt) {
    OfferWorld w;
    auto* draw = w.t->CreateObject("Draw")->AddComponent<Luckydraw>();
    // Each angle is the upper edge of its sector and belongs to it; the sector runs down to the
    // next angle. So 40 lies between 53.6 and 31.7 and gives 0, exactly 31.7 gives 1, and -40,
    // below the last edge, stays in 4.
    draw->ItemList = {{53.6f, 2}, {31.7f, 3}, {10, 5}, {-10, 3}, {-31.7f, 2}};
    EXPECT_EQ(Luckydraw::SectorAt(draw->ItemList, 40), 0);
    EXPECT_EQ(Luckydraw::SectorAt(draw->ItemList, 31.7f), 1);
    EXPECT_EQ(Luckydraw::SectorAt(draw->ItemList, 0), 2);
    EXPECT_EQ(Luckydraw::SectorAt(draw->ItemList, -40), 4);
    // The needle starts above its upper bound, which is 53.6 - 15 = 38.6. The extremes are sampled
    // after each step, so a highest value of 38.6 means that the very first step already brought
    // it inside.
    draw->curAngle = 53.6f;
    draw->curDirection = -1;
    draw->isInited = true;
    float lowest = 1000, highest = -1000;
    bool turnedUp = false;
    // Four seconds of frames, enough to reach both bounds. The extremes must match exactly, so the
    // needle has to be held at a bound and not overshoot it by part of a step.
    for (int frame = 0; frame < 240; ++frame) {
        draw->Step(1.0f / 60);
        lowest = std::min(lowest, draw->curAngle);
        highest = std::max(highest, draw->curAngle);
        if (draw->curDirection == 1) turnedUp = true;
        EXPECT_EQ(draw->IndexSelected, Luckydraw::SectorAt(draw->ItemList, draw->curAngle));
    }
    EXPECT_TRUE(turnedUp);
    EXPECT_FLOAT_EQ(lowest, -31.7f - 15);
    EXPECT_FLOAT_EQ(highest, 53.6f - 15);
    // Stopped, it stays where it stopped.
    draw->isInited = false;
    float at = draw->curAngle;
    draw->Step(0.5f);
    EXPECT_FLOAT_EQ(draw->curAngle, at);
}

TEST(WaitingItems, CountdownsByRarityAndAClockSetBack) {
    // 21570 seconds are 5 x 3600 + 59 x 60 + 30. A negative rest shows as zero and not with a
    // minus sign.
    EXPECT_EQ(GUI_WaitingUnlockItem::CountdownText(21570), "05H:59M:30S");
    EXPECT_EQ(GUI_WaitingUnlockItem::CountdownText(-4), "00H:00M:00S");
    EXPECT_EQ(GUI_WaitingUnlockItem::WaitSeconds(ItemRate::Legend, false), 21600);
    // The flag halves the wait of a Normal item, from 3600 seconds to 1800.
    EXPECT_EQ(GUI_WaitingUnlockItem::WaitSeconds(ItemRate::Normal, true), 1800);
    EXPECT_EQ(GUI_WaitingUnlockItem::WaitSeconds(ItemRate::Normal, false), 3600);

    OfferWorld w;
    auto* card = w.t->CreateObject("Card")->AddComponent<GUI_WaitingUnlockItem>();
    // The wait began "tomorrow" (the clock was moved back since): still the whole wait, no more.
    auto tomorrow = w.t->Date().UtcNow() + std::chrono::hours(24);
    // The start time is stored under a key ending in the item's id and must be there before Init
    // reads it. Taken as it stands, a start one day ahead would add 86400 seconds to the wait, so
    // the time left is capped at the full wait.
    PlayerPrefsHelper::SetString("dateBeginExpireorca", engine::FormatIsoDateTime(tomorrow));
    card->Init(StatusItem::Waiting, "orca", "fish", false);
    EXPECT_DOUBLE_EQ(card->timeLeft, card->timeExprire);
    EXPECT_EQ(card->adsRequire, 2) << "orca is rare: two videos";
}

TEST(WaitingItems, DiamondsBuyTheItemOnceAndOnlyWithTheItem) {
    OfferWorld w;
    w.Doc().isPayUser = true;
    w.Doc().DiamondBalance = 100;
    WaitingItemInfo slot;
    slot.status = StatusItem::Waiting;
    slot.id = "orca";
    slot.type = "fish";
    // The slot is saved first and the card is then tied to it by slotIndex, so the purchase has a
    // stored item to hand out.
    w.service->SetWaitingSlot(0, slot);
    auto* card = w.t->CreateObject("Card")->AddComponent<GUI_WaitingUnlockItem>();
    card->slotIndex = 0;
    card->Init(StatusItem::Waiting, "orca", "fish", false);
    EXPECT_EQ(card->diamondRequire, 20);
    // Two presses before anything settles: 100 - 20 leaves 80, while a second charge would leave
    // 60.
    card->OnClickUnlockByDiamond();
    card->OnClickUnlockByDiamond();
    w.Settle();
    EXPECT_EQ(w.Doc().DiamondBalance, 80);
    EXPECT_EQ(Count(w.Doc().listFishUnlocked, "orca"), 1);
    EXPECT_TRUE(WaitingItems::HasItemToReceive());
    // A slot that holds nothing charges nothing.
    card->itemStatus = StatusItem::Waiting;
    // The status is put back to Waiting so that only this flag can stop the purchase.
    card->isUpData = false;
    card->OnClickUnlockByDiamond();
    w.Settle();
    EXPECT_EQ(w.Doc().DiamondBalance, 80);
    // The received mark is kept by the class and not by a card, so it is cleared here and does not
    // reach another test.
    WaitingItems::ClearReceived();
    EXPECT_FALSE(WaitingItems::HasItemToReceive());
}
