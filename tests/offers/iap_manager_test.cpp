// The pack manager: the grant of every kind of pack, the purchase layer's order
// (grant, then purchase analytics, then the seller's callback), failures, the timed
// packs' clocks, the start-up step and the booster's end.
#include "offers/iap_manager.h"
#include "engine/core/debug_log.h"

#include "data/firebase_config.h"
#include "framework/bus/message_bus.h"

#include "../progression/road_world.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace roadtest;

namespace {

// Exact match on the whole entry; a line that merely contains the text does not count.
bool Has(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Builds one shop record. Whatever is not passed stays empty or zero, so each row in the table
// names only what its pack holds.
PackageIAP Pack(const std::string& id, std::vector<std::string> fish = {}, std::vector<std::string> blades = {},
                std::vector<std::string> trails = {}, int coins = 0, int diamonds = 0) {
    PackageIAP p;
    p.PackageID = id;
    p.ListFishIDItem = std::move(fish);
    p.ListBladeIDItem = std::move(blades);
    p.ListTrailIDItem = std::move(trails);
    p.AddCoin = coins;
    p.AddDiamond = diamonds;
    return p;
}

// Adds a small shop table and a message recorder to the road world. Each test builds its own, so
// balances, reports and stored clocks start afresh.
struct PackWorld : RoadWorld {
    std::vector<MessageBusType> announced;
    PackWorld() {
        // Replaces the whole table. The revive charm, booster, instant item and first rare packs
        // are left out on purpose of the grant cases, which use their ids without a record here.
        config->GameShopConfig->ListPackageIAP = {
            Pack("com.velmor.2000gold", {}, {}, {}, 2000),
            Pack("com.velmor.diamondsmall", {}, {}, {}, 0, 50),
            Pack("com.velmor.noads", {"bonusfish"}),
            Pack("com.velmor.megapack", {"nemo"}, {"frostbite"}),
            Pack("com.velmor.welcomenewbie", {"nemo"}, {}, {}, 500),
            Pack("com.velmor.elemental", {}, {"frostbite"}, {"sparkle"}),
            Pack("com.velmor.christmasticket", {"christmaself"}),
            Pack("com.velmor.superxmasticket"),
            Pack("com.velmor.originmidautumnticket"),
        };
        // The two prices serve the analytics checks: one ordinary dollar price, and one of zero in
        // another currency.
        config->StorePriceConfig->Prices = {StorePrice{"com.velmor.2000gold", "$1.99", 1.99, "USD"},
                                            StorePrice{"com.velmor.noads", "$0.00", 0, "EUR"}};
        auto* bus = engine->CreateObject("MessageBus")->AddComponent<MessageBus>();
        bus->Initialize();
        // Only the two balance messages are recorded, in the order they arrive, so a case can tell
        // a coin grant from a diamond grant.
        for (auto type : {MessageBusType::UpdateCoinBalance, MessageBusType::UpdateDiamondBalance})
            bus->Subscribe(type, bus, [this](const Message& m) { announced.push_back(m.messageType); });
    }
};

}  // namespace

// Calls the grant directly, without the store, so the reports hold only what the grant itself
// sends and none of the purchase analytics.
TEST(IAPManager, EachKindOfPackGrantsWhatItHolds) {
    struct Case {
        std::string id;
        // Optional state set before the grant; a null function means the fresh world is used as it
        // is.
        std::function<void(PackWorld&)> prepare;
        std::function<void(PackWorld&)> check;
        // Compared as a whole list, so an extra, missing or reordered report fails the case.
        std::vector<std::string> reports;
        std::vector<MessageBusType> announced;
    };
    using B = MessageBusType;
    // A row holds the id, the preparation, the check, the expected reports and the expected
    // balance messages. Removing ads shows up as two reports, hide_banner and remove_ads_day,
    // ahead of the unlocks.
    const std::vector<Case> cases = {
        {"com.velmor.2000gold", nullptr, [](PackWorld& w) { EXPECT_EQ(w.User().CoinBalance, 2000); },
         {"buy_pack com.velmor.2000gold"}, {B::UpdateCoinBalance}},
        {"com.velmor.diamondsmall", nullptr, [](PackWorld& w) { EXPECT_EQ(w.User().DiamondBalance, 50); },
         {"buy_pack com.velmor.diamondsmall"}, {B::UpdateDiamondBalance}},
        {"com.velmor.noads", nullptr,
         [](PackWorld& w) {
             EXPECT_TRUE(w.User().IsNoAds);
             EXPECT_TRUE(w.service->IsFishUnlocked("bonusfish"));
             EXPECT_EQ(w.User().CoinBalance, 0);
         },
         {"hide_banner", "remove_ads_day", "unlock_fish bonusfish"}, {}},
        {"com.velmor.megapack", nullptr,
         [](PackWorld& w) {
             EXPECT_TRUE(w.User().IsNoAds);
             // The record lists a fish and a blade, yet neither is written to the unlocked lists;
             // for this pack the grant records only the ad removal.
             EXPECT_TRUE(w.User().listFishUnlocked.empty());
             EXPECT_TRUE(w.User().listBladeUnlocked.empty());
         },
         {"hide_banner", "remove_ads_day"}, {}},
        {"com.velmor.welcomenewbie", nullptr,
         [](PackWorld& w) {
             EXPECT_TRUE(w.User().IsNoAds);
             EXPECT_TRUE(w.service->IsFishUnlocked("nemo"));
             EXPECT_EQ(w.User().CoinBalance, 500);
         },
         {"hide_banner", "remove_ads_day", "unlock_fish nemo"}, {B::UpdateCoinBalance}},
        {"com.velmor.elemental", nullptr,
         [](PackWorld& w) {
             EXPECT_TRUE(w.service->IsBladeUnlocked("frostbite"));
             EXPECT_TRUE(w.service->IsTrailUnlocked("sparkle"));
             // This pack holds no coins, yet its row expects a coin balance message: the
             // announcement is sent even when the balance has not moved.
             EXPECT_EQ(w.User().CoinBalance, 0);
         },
         {"unlock_blade frostbite", "unlock_trail sparkle"}, {B::UpdateCoinBalance}},
        {"com.velmor.revivecharm", nullptr, [](PackWorld& w) { EXPECT_TRUE(w.User().isGetRevideCharm); }, {}, {}},
        {"com.velmor.christmasticket", nullptr,
         [](PackWorld& w) {
             EXPECT_TRUE(w.User().xmas.isBuyTicket);
             EXPECT_FALSE(w.User().xmas.isBuyTicketVip);
             EXPECT_TRUE(w.service->IsFishUnlocked("christmaself"));
         },
         {"unlock_fish christmaself"}, {}},
        {"com.velmor.superxmasticket", [](PackWorld& w) { w.User().xmas.fragmentTrack = 1200; },
         [](PackWorld& w) {
             const XmasEventInfo& x = w.User().xmas;
             EXPECT_TRUE(x.isBuyTicketVip);
             EXPECT_TRUE(x.isDoneProgression);
             // The ticket completes the track at once: level 31 and a total of 3100. With 1200
             // already on the track, 3100 - 1200 = 1900 are left as owned.
             EXPECT_EQ(x.curLevel, 31);
             EXPECT_EQ(x.fragmentTotal, 3100);
             EXPECT_EQ(x.fragmentOwned, 1900);
         },
         {}, {}},
        {"com.velmor.originmidautumnticket", nullptr, [](PackWorld& w) { EXPECT_TRUE(w.User().midAutumn.isBuyTicket); }, {}, {}},
        {"com.velmor.offerboosterpack", nullptr, [](PackWorld& w) { EXPECT_FALSE(w.User().IsBuyOfferBossterPack); }, {}, {}},
        {"com.velmor.instantitem", nullptr,
         [](PackWorld& w) { EXPECT_TRUE(Has(w.log.errors, "Need to define product ID com.velmor.instantitem")); }, {}, {}},
        // A pack the table defines but whose record is missing unlocks nothing.
        {"com.velmor.thefirstrare", nullptr,
         [](PackWorld& w) { EXPECT_TRUE(Has(w.log.errors, "Package com.velmor.thefirstrare has no UnlockData")); }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new world for each row keeps one pack's unlocks and reports out of the next.
        PackWorld w;
        if (c.prepare) c.prepare(w);
        // Clears any save made while setting up, so finding the key afterwards shows that the
        // grant itself saved.
        w.prefs.store.DeleteKey("USER_DATA_PREF");
        w.iap->ProductPurcharsed(c.id);
        // The id is recorded for every row, including those whose pack unlocks nothing.
        EXPECT_EQ(w.User().listIAPPurchared, (std::vector<std::string>{c.id}));
        c.check(w);
        EXPECT_EQ(w.reports.lines, c.reports);
        // Three ids are excused from the save check because their rows grant nothing; for them a
        // save is neither required nor forbidden.
        EXPECT_TRUE(w.prefs.store.HasKey("USER_DATA_PREF") || c.id == "com.velmor.offerboosterpack" ||
                    c.id == "com.velmor.instantitem" || c.id == "com.velmor.thefirstrare");
        // Gives the bus frames in which to deliver before the recorded messages are compared.
        w.Frames(2);
        EXPECT_EQ(w.announced, c.announced);
    }
}

TEST(IAPManager, ABoughtAgainPackIsRecordedOnceAndGrantedAgain) {
    PackWorld w;
    // The duplicate notice is a debug line, so debug logging has to be on for the check at the end
    // to find it.
    engine::DebugLog::SetEnabled(true);
    w.iap->ProductPurcharsed("com.velmor.2000gold");
    w.iap->ProductPurcharsed("com.velmor.2000gold");
    // Two grants of 2000 each, while the purchase list below keeps a single entry.
    EXPECT_EQ(w.User().CoinBalance, 4000);
    EXPECT_EQ(w.User().listIAPPurchared.size(), 1u);
    EXPECT_FALSE(Has(w.log.errors, "Call Duplicate purcharsed com.velmor.2000gold")) << "buying a pack again is no error";
    EXPECT_TRUE(Has(w.log.infos, "Call Duplicate purcharsed com.velmor.2000gold")) << "a debug line";
}

TEST(IAPManager, APurchaseGrantsThenReportsThenCallsTheSeller) {
    PackWorld w;
    w.StartServices("accept");
    w.iap->Init(FirebaseConfig{});
    // Prices can be asked for only after this frame has run.
    w.Frames(1);  // the store takes the products
    EXPECT_EQ(w.iap->GetPrice("com.velmor.2000gold"), "$1.99");
    EXPECT_EQ(w.iap->GetPrice("com.velmor.unknown"), "");

    std::vector<std::string> seen;
    auto* seller = w.engine->CreateObject("Popup");
    // The callbacks are tied to the popup object and run on a later frame. They capture locals by
    // reference, which works because the frames are run inside this test.
    w.iap->BuyProductID(
        "com.velmor.2000gold",
        IAPManager::Success(seller, [&](const std::string& id) {
            seen.push_back("success " + id);
            // Checked inside the callback: by the time the seller hears of it, the coins are in
            // the balance and the purchase is no longer marked as under way.
            EXPECT_EQ(w.User().CoinBalance, 2000);
            EXPECT_FALSE(w.iap->isBuyingProduct);
            // Copies the reports as they stand at this moment, so seen also proves that they were
            // all sent before the seller's callback.
            seen.insert(seen.end(), w.reports.lines.begin(), w.reports.lines.end());
        }),
        IAPManager::Failure(seller, [&](const std::string&, const std::string&) { seen.push_back("fail"); }));
    EXPECT_TRUE(w.iap->isBuyingProduct);
    EXPECT_TRUE(seen.empty());  // never inside the call
    w.Frames(3);
    // One success line and the four reports copied after it; a failure call would add a sixth.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], "success com.velmor.2000gold");
    // The grant's event, then the purchase analytics: 63 per cent of 1.99, to the cent below.
    EXPECT_EQ(seen[1], "buy_pack com.velmor.2000gold");
    // The same text twice is expected: the grant sends one and the purchase analytics the other.
    EXPECT_EQ(seen[2], "buy_pack com.velmor.2000gold");
    EXPECT_EQ(seen[3], "paid_7days com.velmor.2000gold 0");
    // 1.99 * 0.63 = 1.2537, which is cut to 1.25.
    EXPECT_EQ(seen[4], "af_purchase @13 af_content_id=com.velmor.2000gold af_purchase=1.25 af_currency=USD");
}

TEST(IAPManager, AFailedPurchaseGrantsNothingAndCallsOnlyTheFailure) {
    PackWorld w;
    // The store here turns the purchase down, but everything before its answer runs as in the
    // successful case.
    w.StartServices("decline");
    w.iap->Init(FirebaseConfig{});
    w.Frames(1);
    std::vector<std::string> seen;
    auto* seller = w.engine->CreateObject("Popup");
    w.iap->BuyProductID("com.velmor.2000gold", IAPManager::Success(seller, [&](const std::string&) { seen.push_back("success"); }),
                        IAPManager::Failure(seller, [&](const std::string& id, const std::string& reason) {
                            seen.push_back(id + " " + reason);
                        }));
    w.Frames(3);
    // Comparing the whole list also proves that the success callback never ran and the failure ran
    // once.
    EXPECT_EQ(seen, (std::vector<std::string>{"com.velmor.2000gold UserCancelled"}));
    EXPECT_EQ(w.User().CoinBalance, 0);
    EXPECT_TRUE(w.User().listIAPPurchared.empty());
    // The mark must be cleared on failure too, not only after a grant.
    EXPECT_FALSE(w.iap->isBuyingProduct);
    EXPECT_TRUE(w.reports.lines.empty());
}

TEST(IAPManager, ThePurchaseAnalyticsNeedAPurchaseUnderWay) {
    PackWorld w;
    // A price of zero still has to be reported, as 0 and in the product's own currency.
    platform::Product free{"com.velmor.noads", "No ads", "$0.00", 0, "EUR", false};
    w.iap->FireEvent("com.velmor.noads", &free);
    // With no purchase under way the call is dropped entirely, even though a product is given.
    EXPECT_TRUE(w.reports.lines.empty());
    // Set by hand in place of a real purchase. The calls do not clear it, so it holds for the rest
    // of the test.
    w.iap->isBuyingProduct = true;
    w.iap->FireEvent("com.velmor.noads", &free);
    w.iap->FireEvent("com.velmor.noads", nullptr);  // without the store's product, no attribution event
    EXPECT_EQ(w.reports.Count("af_purchase @13 af_content_id=com.velmor.noads af_purchase=0 af_currency=EUR"), 1);
    // Both calls made during the purchase count here, while the attribution event above needs the
    // product and so appears once.
    EXPECT_EQ(w.reports.Count("buy_pack com.velmor.noads"), 2);
    // Past the seventh day of play the early-payer event stays quiet.
    w.reports.lines.clear();
    w.date->now += std::chrono::hours(24 * 8);
    w.iap->FireEvent("com.velmor.noads", nullptr);
    // Only the plain purchase line is left: the missing product rules out the attribution event
    // and the eight days rule out the early-payer one.
    EXPECT_EQ(w.reports.lines, (std::vector<std::string>{"buy_pack com.velmor.noads"}));
}

TEST(IAPManager, TimedPacksKeepTheirClockAcrossARestart) {
    PackWorld w;
    const std::string gold = IAPManager::offer1000goldPack;
    // A timed pack whose clock was never started is not active.
    EXPECT_FALSE(w.iap->IsPackActived(gold));
    EXPECT_FALSE(w.iap->IsPackActived("com.velmor.2000gold"));  // not a timed pack
    w.iap->SetPackExpire(gold);
    EXPECT_TRUE(w.iap->IsPackActived(gold));
    w.date->now += std::chrono::seconds(1000);
    // The clock runs 86400 s, one day: 86400 - 1000 = 85400.
    EXPECT_DOUBLE_EQ(w.iap->GetTimeLeftPack(gold), 85400);

    // A second manager over the same stored data stands for the restart; it can know the clock
    // only from what the first one stored.
    IAPManager* restarted = w.engine->CreateObject("Restarted")->AddComponent<IAPManager>();
    EXPECT_TRUE(restarted->IsPackActived(gold));
    EXPECT_DOUBLE_EQ(restarted->GetTimeLeftPack(gold), 85400);
    w.date->now += std::chrono::hours(24);
    // The time left is not held at zero: 1000 s and a further day have passed, so it is about
    // -1000.
    EXPECT_LT(restarted->GetTimeLeftPack(gold), 0);

    // A clock read before it was started runs from now, in this run only.
    const std::string christmas = IAPManager::discounthellochristmasPack;
    // 259200 s is three days. This read is also what starts the clock, so the check on the next
    // line depends on it.
    EXPECT_DOUBLE_EQ(restarted->GetTimeLeftPack(christmas), 259200);
    EXPECT_TRUE(restarted->IsPackActived(christmas));
    // Nothing is stored, so the first manager, asked below, still sees the pack as inactive.
    EXPECT_FALSE(w.prefs.store.HasKey("IAP_Expire_com.velmor.discounthellochristmas"));
    EXPECT_FALSE(w.iap->IsPackActived(christmas));
}

// Start-up looks at progress already in the save and starts a pack's clock only if its condition
// is met; the stored expiry keys show which were started.
TEST(IAPManager, StartUpStartsTheDueClocksAndTheBoosterCheck) {
    struct Case {
        const char* name;
        bool atlanticPassed;
        int christmasLevel;
        bool goldStarted, christmasStarted;
    };
    // The last row and the first sit on either side of the remote level of 10: at 9 the Christmas
    // clock stays off, at 10 it starts, so the level itself counts as reached.
    const std::vector<Case> cases = {
        {"nothing due", false, 9, false, false},
        {"atlantic passed before", true, 0, true, false},
        {"christmas track at the remote level", false, 10, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PackWorld w;
        // Progress has to be in place before Init, which is the step that examines it.
        if (c.atlanticPassed) w.service->PassProgressMap("atlantic");
        w.User().CurrentLvChrismasEventProgression = c.christmasLevel;
        FirebaseConfig remote;
        // Pins the default that the level rows rely on; if it changed, they would no longer test
        // the boundary.
        EXPECT_EQ(remote.DiscountHelloChristmas, 10);
        w.iap->Init(remote);
        EXPECT_TRUE(w.iap->isInited);
        EXPECT_EQ(w.prefs.store.HasKey("IAP_Expire_com.velmor.offer1000gold"), c.goldStarted);
        EXPECT_EQ(w.prefs.store.HasKey("IAP_Expire_com.velmor.discounthellochristmas"), c.christmasStarted);
    }

    // An already running clock is not restarted.
    PackWorld w;
    w.iap->SetPackExpire(IAPManager::offer1000goldPack);
    w.service->PassProgressMap("atlantic");
    w.date->now += std::chrono::seconds(600);
    w.iap->Init(FirebaseConfig{});
    // The map is passed, so the clock is due, but it keeps its earlier start: 85800 s are left,
    // where a restart would show 86400.
    EXPECT_DOUBLE_EQ(w.iap->GetTimeLeftPack(IAPManager::offer1000goldPack), 86400 - 600);
}

TEST(IAPManager, TheBoosterEndsOnTheFirstFrameAfterItsTime) {
    PackWorld w;
    UserData& u = w.User();
    u.IsBuyOfferBossterPack = true;
    // This end lies ahead of the world's starting time, so the booster survives the frames after
    // Init and ends only when the date is moved.
    u.DayBoosterExpire = "2026-06-01T12:00:00Z";
    w.Frames(2);
    EXPECT_TRUE(u.IsBuyOfferBossterPack);  // the check waits for the start-up step
    w.iap->Init(FirebaseConfig{});
    w.Frames(2);
    EXPECT_TRUE(u.IsBuyOfferBossterPack);
    // Removes the earlier save, so the key found at the end shows that ending the booster saves
    // the user data.
    w.prefs.store.DeleteKey("USER_DATA_PREF");
    // Set to exactly the end time, not past it: reaching the end is enough for the booster to
    // stop.
    w.date->now = savetest::Utc(2026, 6, 1, 12);
    w.Frames(1);
    EXPECT_FALSE(u.IsBuyOfferBossterPack);
    EXPECT_TRUE(u.DayBoosterExpire.empty());
    EXPECT_TRUE(w.prefs.store.HasKey("USER_DATA_PREF"));

    // An empty end counts as now.
    u.IsBuyOfferBossterPack = true;
    // The end text was already emptied by the first expiry, so switching the flag back on is all
    // the setup needed; one frame then ends it again.
    w.Frames(1);
    EXPECT_FALSE(u.IsBuyOfferBossterPack);
}
