// What the home screen queues on arriving, in its order and only when each rule
// holds, for a table of saved documents; that every popup it queues lets the next
// one follow (back key or button) so the queue always drains; and the new-day
// rule of the pack buttons.
#include "home_world.h"

#include "offers/event_manager.h"
#include "offers/popup_manager.h"

#include <gtest/gtest.h>

#include <chrono>

using GFramework::GUI::GUIName;
using testing_home::HomeWorld;

namespace {

constexpr int kRelic = GUIName::GUI_OfferLegendWeaponHandler;
constexpr int kGift = GUIName::GUI_FirstDiamondGiftHandler;
constexpr int kNewbie = GUIName::GUI_WellcomeNewbiePopupHandler;
constexpr int kMidAutumn = GUIName::GUI_EndMidAutumnHandler;
constexpr int kTrySkin = GUIName::GUI_TutorialTrySkinHandler;

// The queued popups: the one shown, then those waiting, in order.
std::vector<int> Queue(HomeWorld& w) {
    // popupQueueShowed holds bare ids while the waiting entries carry theirs in Index, so the two
    // are joined into one list of ids that a test can compare with a single expected vector.
    std::vector<int> ids(w.gui->popupQueueShowed.begin(), w.gui->popupQueueShowed.end());
    for (auto& q : w.gui->popupQueues) ids.push_back(q.Index);
    return ids;
}

// OpenHome marks the newbie pack as offered only while newbieOffered is true. Clearing it leaves
// the run's own flag as it stands: unset on a first arrival, still set on a second one.
void Arrive(HomeWorld& w) {
    w.newbieOffered = false;
    w.OpenHome();
    // The popups are queued over the frames after the view opens, so the queue is read only once
    // these have run.
    w.t.Frames(40);
}

// Lets each queued popup go as a player would: the back key where it closes the
// popup, its button where the popup has no other way out.
void Drain(HomeWorld& w) {
    // The guard ends the loop after ten popups if one keeps coming back; the two checks after the
    // loop then report what is left. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    for (int guard = 0; guard < 10 && !w.gui->popupQueueShowed.empty(); ++guard) {
        int shown = w.gui->popupQueueShowed.front();
        if (shown == kGift) ASSERT_TRUE(w.Tap("FirstDiamondGift", "OnClickClaimDiamond"));
        else if (shown == kTrySkin) return;  // its only way on is the free match
        else w.Back();
        w.t.Frames(40);
        ASSERT_FALSE(w.Shown(shown)) << GFramework::GUI::GUIName::NameOf(shown) << " did not close";
    }
    EXPECT_TRUE(w.gui->popupQueueShowed.empty());
    EXPECT_TRUE(w.gui->popupQueues.empty());
}

}  // namespace

TEST(HomeArrival, QueuesEachPopupWhoseRuleHoldsInItsOrder) {
    struct Case {
        const char* what;
        std::function<void(UserData&)> profile;
        std::vector<int> queue;
    };
    // isPayUser decides the gift: the row with a purchase and the flag unset expects kGift, while
    // the rows that set the flag expect none.
    const Case cases[] = {
        {"a returning player: the newbie pack, once a run", [](UserData&) {}, {kNewbie}},
        {"the discount newbie pack owned: nothing",
         [](UserData& d) { d.listIAPPurchared = {"com.velmor.welcomenewbiediscount"}; d.isPayUser = true; }, {}},
        {"a first purchase: the diamond gift before the arrival's popups",
         [](UserData& d) { d.listIAPPurchared = {"com.velmor.noads"}; }, {kGift, kNewbie}},
        {"the relic map chosen and new: its blade chooser first",
         [](UserData& d) { d.MapIdSelected = "relic"; d.listMapUnlocked = {"relic"}; }, {kRelic, kNewbie}},
        {"a Mid-Autumn ticket owner: the end gift after the newbie pack",
         [](UserData& d) { d.listIAPPurchared = {"com.velmor.discountmidautumnticket"}; d.isPayUser = true; },
         {kNewbie, kMidAutumn}},
        {"road index 2: the try-skin tutorial last", [](UserData& d) { d.CurrentIndexProgression = 2; },
         {kNewbie, kTrySkin}},
    };
    for (const Case& c : cases) {
        // A new world for each row, because the newbie pack comes once a run and a shared world
        // would queue it for the first row alone.
        HomeWorld w;
        c.profile(w.Data());
        Arrive(w);
        EXPECT_EQ(Queue(w), c.queue) << c.what;
        EXPECT_TRUE(w.Shown(GUIName::GUI_ChoseFishHandler)) << c.what;
        Drain(w);
        EXPECT_EQ(engine::Faults::Count(), 0) << c.what;
    }
}

TEST(HomeArrival, ASecondArrivalInTheRunQueuesNothingOnceOnlyPopupsDidNotAlreadyQueue) {
    HomeWorld w;
    w.Data().listIAPPurchared = {"com.velmor.noads", "com.velmor.discountmidautumnticket"};
    Arrive(w);
    EXPECT_EQ(Queue(w), (std::vector<int>{kGift, kNewbie, kMidAutumn}));
    EXPECT_TRUE(w.Data().isPayUser);
    Drain(w);
    // Read after Drain, which claims the gift, so that the later comparison shows whether the
    // second arrival pays anything more.
    int diamonds = w.Data().DiamondBalance;

    // Home has to be hidden before it is shown again for the second call to count as an arrival.
    w.gui->HideGUI(GUIName::GUI_ChoseFishHandler);
    w.t.Frames(2);
    Arrive(w);
    EXPECT_EQ(Queue(w), std::vector<int>{}) << "gift paid, newbie pack seen this run, end gift once";
    EXPECT_EQ(w.Data().DiamondBalance, diamonds);
}

TEST(HomeArrival, AGiftDroppedFromTheQueueComesBackAtTheNextArrival) {
    HomeWorld w;
    w.Data().listIAPPurchared = {"com.velmor.noads"};
    int before = w.Data().DiamondBalance;
    Arrive(w);
    ASSERT_EQ(Queue(w).front(), kGift);
    // Something closes every view before the gift is claimed.
    w.gui->CloseAll();
    w.t.Frames(40);
    EXPECT_TRUE(Queue(w).empty());
    Arrive(w);
    EXPECT_EQ(Queue(w).front(), kGift) << "still due";
    Drain(w);
    // Two arrivals queued the gift but only one claim was made. Paying on queueing would give
    // before + 300 here.
    EXPECT_EQ(w.Data().DiamondBalance, before + 150) << "paid once";
}

TEST(HomeArrival, IdleCoinsComeInsteadOfTheWelcomeGifts) {
    HomeWorld w;
    auto* events = w.t->CreateObject("EventManager")->AddComponent<EventManager>();
    auto now = std::chrono::system_clock::now();
    // The start of the sleep is set before Init gets the present time, so three hours lie between
    // them, enough for an award.
    events->TimeSleeping(now - std::chrono::hours(3));
    events->Init(now);
    ASSERT_TRUE(events->HasSleepingAward());
    Arrive(w);
    EXPECT_EQ(Queue(w), std::vector<int>{}) << "the newbie pack waits for another arrival";
    // The flag must stay unset when the pack gives way to the idle coins. Set without a showing,
    // it would cost the player the pack for this run.
    EXPECT_FALSE(PopupManager::Instance()->isShowNewbiePopup);
}

TEST(HomeArrival, TheNewDayRuleMovesTheDayOnlyForDiscountPackOwners) {
    struct Case {
        const char* what;
        std::vector<std::string> packs;
        int index;
        bool mega;
    };
    // The index counts from zero and the level from one: index 9 is level 10 and gets the button,
    // index 8 is level 9 and does not.
    const Case cases[] = {
        {"discount pack owner above level 9: the mega button", {"com.velmor.welcomenewbiediscount"}, 9, true},
        {"discount pack owner at level 9: no mega button", {"com.velmor.welcomenewbiediscount"}, 8, false},
        {"mega pack owned too: no mega button", {"com.velmor.welcomenewbiediscount", "com.velmor.megapack"}, 12, false},
    };
    for (const Case& c : cases) {
        HomeWorld w;
        w.Data().listIAPPurchared = c.packs;
        w.Data().isPayUser = true;
        w.Data().CurrentIndexProgression = c.index;
        // -1 is below any value the rule can write. With 0.4 days played it writes floor(0.4) + 1
        // = 1, so a moved day cannot be mistaken for the starting one.
        w.Data().nextDay = -1;
        ChoseFish* home = w.OpenHome();
        // The button also depends on the mega popup having a registered handler, so even the true
        // row expects it hidden when there is none.
        EXPECT_EQ(home->MegaButton->ActiveSelf(), c.mega && w.gui->Handler(GUIName::GUI_MegaPopupHandler)) << c.what;
        EXPECT_FALSE(home->NewbieButtonEffect->ActiveSelf()) << c.what;
        EXPECT_FLOAT_EQ(w.Data().nextDay, static_cast<float>(std::floor(w.service->DayUserPlayed()) + 1)) << c.what;
    }
    HomeWorld w;
    w.Data().nextDay = -1;
    w.OpenHome();
    EXPECT_FLOAT_EQ(w.Data().nextDay, -1) << "without the discount pack the day stays";
}
