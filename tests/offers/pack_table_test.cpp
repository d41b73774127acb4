// The one pack list against the shipped pack and price tables, and the grant and
// clock tables that come from it.
#include "data/game_shop_config.h"
#include "data/store_price_config.h"
#include "engine/serial/record_json.h"
#include "offers/iap_manager.h"
#include "offers/pack_grant_table.h"
#include "offers/pack_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Reads the shipped JSON tables into their config types and holds them against the pack list,
// which a macro expands into an array of ids at compile time. The first test follows each discount
// id to its full form and compares the two rows and prices. The second checks that the tables and
// the list cover each other. The last reads no file and compares the clock map and the grant steps
// with values written out in the test.
template <class Table> Table ReadShipped(const std::string& file) {
    std::ifstream in(std::string(BLADEFIN_CONTENT_DIR) + "/tables/" + file);
    std::ostringstream text;
    // A file that did not open adds no text here, so the failure shows up in the read check below
    // rather than at the open.
    text << in.rdbuf();
    Table table;
    auto read = engine::serial::ReadOver(text.str(), table);
    // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void. The
    // table is returned even after a failed read.
    EXPECT_TRUE(read) << file << ": " << read.error;
    return table;
}

// Keeps only the id of each row. The two adjacent literals join into one string, so id has to be a
// string literal, and the trailing comma separates the array's elements.
#define PACK_ID(name, id, grant, window, discountOf) "com.velmor." id,
const char* const kListed[] = {BLADEFIN_PACKS(PACK_ID)};
#undef PACK_ID

}  // namespace

// A discount form is the full form's contents at a lower price: the welcome pack's
// discount once gave 1000 coins where the full pack gave 2000.
TEST(PackTable, EachDiscountHoldsWhatItsFullFormHoldsForLess) {
    const auto packs = ReadShipped<GameShopConfig>("game_shop_config.json");
    const auto prices = ReadShipped<StorePriceConfig>("store_price_config.json");
    int discounts = 0;
    for (const char* id : kListed) {
        const std::string full = pack_table::DiscountOf(id);
        // An empty answer means the id is not a discount form, so full-price packs are skipped.
        if (full.empty()) continue;
        ++discounts;
        // The content checks below carry no message, so this names the pack in their failures.
        SCOPED_TRACE(id);
        const PackageIAP* cheap = packs.GetPackageIAP(id);
        const PackageIAP* dear = packs.GetPackageIAP(full);
        // ASSERT ends the test here, as both pointers are dereferenced below.
        ASSERT_NE(cheap, nullptr);
        ASSERT_NE(dear, nullptr) << full;
        EXPECT_EQ(cheap->ListFishIDItem, dear->ListFishIDItem);
        EXPECT_EQ(cheap->ListBladeIDItem, dear->ListBladeIDItem);
        EXPECT_EQ(cheap->ListTrailIDItem, dear->ListTrailIDItem);
        EXPECT_EQ(cheap->AddCoin, dear->AddCoin);
        EXPECT_EQ(cheap->AddDiamond, dear->AddDiamond);
        EXPECT_EQ(cheap->isNoAdsNewbie, dear->isNoAdsNewbie);
        EXPECT_EQ(pack_table::Find(id)->grant, pack_table::Find(full)->grant);
        const StorePrice* low = prices.GetPrice(id);
        const StorePrice* high = prices.GetPrice(full);
        ASSERT_NE(low, nullptr);
        ASSERT_NE(high, nullptr);
        // The two values can only be compared as prices when the currency is the same. An equal
        // price fails too, since the next check is strict.
        EXPECT_EQ(low->Currency, high->Currency);
        EXPECT_LT(low->PriceValue, high->PriceValue);
    }
    // Without this count the test would pass even if DiscountOf answered empty for each id, as the
    // loop would skip them all. A new discount pair has to raise the number.
    EXPECT_EQ(discounts, 6) << "welcome, Vurozuraz, dragon blade, Mid-Autumn, Christmas ticket, hello Christmas";
    EXPECT_EQ(pack_table::DiscountOf(IAPManager::wellcomnewbiediscount), IAPManager::wellcomnewbie);
    EXPECT_EQ(pack_table::DiscountOf(IAPManager::wellcomnewbie), "");
}

// Every row of the shipped tables is a listed pack, and every listed pack that is
// granted has a row to grant from.
TEST(PackTable, TheShippedTablesAndTheListNameTheSamePacks) {
    const auto packs = ReadShipped<GameShopConfig>("game_shop_config.json");
    const auto prices = ReadShipped<StorePriceConfig>("store_price_config.json");
    for (const PackageIAP& row : packs.ListPackageIAP)
        EXPECT_NE(pack_table::Find(row.PackageID), nullptr) << row.PackageID << " has a row but is not on the list";
    for (const StorePrice& price : prices.Prices)
        EXPECT_NE(pack_table::Find(price.PackageID), nullptr) << price.PackageID << " has a price but is not on the list";
    for (const char* id : kListed) {
        const pack_table::Pack* pack = pack_table::Find(id);
        ASSERT_NE(pack, nullptr) << id;
        // An ungranted pack must have no entry at all, and the loop moves on without asking for a
        // table row.
        if (pack->grant == PackGrant::Undefined) {
            EXPECT_EQ(PackGrantTable::Find(id), nullptr) << id;
            continue;
        }
        EXPECT_NE(PackGrantTable::Find(id), nullptr) << id;
        EXPECT_NE(packs.GetPackageIAP(id), nullptr) << id << " is granted but has no row";
    }
    EXPECT_EQ(PackGrantTable::Find("com.velmor.unknown"), nullptr);
}

// The clocks and the grant steps read from the list.
TEST(PackTable, TimedPacksAndGrantStepsComeFromTheList) {
    const std::map<std::string, double> timed = {{IAPManager::offer1000goldPack, 86400.0},
                                                 {IAPManager::discounthellochristmasPack, 259200.0}};
    // Compares the whole map, so an extra timed pack fails as surely as a missing one or a changed
    // time.
    EXPECT_EQ(IAPManager::IAPExpireConfig, timed);
    struct Case {
        const char* id;
        std::vector<GrantStep> steps;
    };
    const Case cases[] = {
        {IAPManager::goldcoinPack, {GrantStep::Coins, GrantStep::BuyPackEvent}},
        {IAPManager::diamondUltra, {GrantStep::Diamonds, GrantStep::BuyPackEvent}},
        {IAPManager::NoAdsID, {GrantStep::NoAdsSaved, GrantStep::Content}},
        {IAPManager::megaPack, {GrantStep::NoAdsSaved}},
        {IAPManager::wellcomnewbiediscount, {GrantStep::NoAds, GrantStep::Content, GrantStep::Coins}},
        {IAPManager::VurozurazOfferDiscount, {GrantStep::Content, GrantStep::Coins}},
        {IAPManager::XmasTicketSuper, {GrantStep::Content, GrantStep::ChristmasVip}},
        {IAPManager::MidAutumnTicketDiscount, {GrantStep::Content, GrantStep::MidAutumnTicket}},
        {IAPManager::offerboosterPack, {}},
    };
    for (const Case& c : cases) {
        const std::vector<GrantStep>* steps = PackGrantTable::Find(c.id);
        // A pack with no steps, such as offerboosterPack, still has an entry: a pointer to an
        // empty list, not null.
        ASSERT_NE(steps, nullptr) << c.id;
        // Vector equality makes the order count: NoAdsID must give NoAdsSaved before Content.
        EXPECT_EQ(*steps, c.steps) << c.id;
    }
}
