#pragma once
// Every pack the game knows, declared once: its name in code, its product id
// (after "com.velmor."), how its purchase is granted, its limited-time window in
// seconds (0: none) and, for a discount form, the pack it is the discount of (the
// same contents at a lower price). IAPManager's ids and timed packs, the grant
// table and the discount pairs all come from this list; what a pack holds and
// what it costs are its rows in content/tables/game_shop_config.json and
// store_price_config.json.
#include <map>
#include <string>

// How a pack's purchase is granted (the steps of each are in pack_grant_table.cpp).
enum class PackGrant {
    Coins,            // a coin pack
    Diamonds,         // a diamond pack
    NoAds,            // adverts off, then the pack's contents
    Mega,             // adverts off; its contents come with the shop's reveal
    Newbie,           // the welcome packs: adverts off, contents, coins
    Content,          // the fish, blades and trails of the pack, and its coins
    ReviveCharm,      // the revive charm
    ChristmasTicket,  // the Christmas pass ticket
    ChristmasVip,     // the whole Christmas pass at once
    MidAutumnTicket,  // the Mid-Autumn pass ticket
    Booster,          // recorded as bought; the booster arrives with a saved document
    Undefined,        // on the list for its id only; a purchase of it is not granted
};

//  X(name in code, product id, grant, window in seconds, discount of)
#define BLADEFIN_PACKS(X)                                                      \
    X(plus1000goldPack, "1000gold", Coins, 0, "")                              \
    X(goldcoinPack, "2000gold", Coins, 0, "")                                  \
    X(goldchestPack, "5000gold", Coins, 0, "")                                 \
    X(offer1000goldPack, "offer1000gold", Coins, 86400, "")                    \
    X(goldcoinPackOrigin, "origin2000gold", Coins, 0, "")                      \
    X(goldchestPackOrigin, "origin5000gold", Coins, 0, "")                     \
    X(diamondSmall, "diamondsmall", Diamonds, 0, "")                           \
    X(diamondMedium, "diamondmedium", Diamonds, 0, "")                         \
    X(diamondUltra, "diamondultra", Diamonds, 0, "")                           \
    X(NoAdsID, "noads", NoAds, 0, "")                                          \
    X(megaPack, "megapack", Mega, 0, "")                                       \
    X(wellcomnewbie, "welcomenewbie", Newbie, 0, "")                           \
    X(wellcomnewbiediscount, "welcomenewbiediscount", Newbie, 0, "welcomenewbie") \
    X(elementalPack, "elemental", Content, 0, "")                              \
    X(elementalrare, "elementalrare", Content, 0, "")                          \
    X(thefirstrare, "thefirstrare", Content, 0, "")                            \
    X(newlegendary, "newlegendary", Content, 0, "")                            \
    X(yinyangofthesea, "yinyangofthesea", Content, 0, "")                      \
    X(mightymarine, "mightymarine", Content, 0, "")                            \
    X(armsofgod, "armsofgod", Content, 0, "")                                  \
    X(deepbeastPack, "deepbeast", Content, 0, "")                              \
    X(festivePack, "festive", Content, 0, "")                                  \
    X(gentlemanPack, "gentman", Content, 0, "")                                \
    X(hellochristmasPack, "hellochristmas", Content, 0, "")                    \
    X(discounthellochristmasPack, "discounthellochristmas", Content, 259200, "hellochristmas") \
    X(VurozurazOfferOrigin, "vurozurazofferorigin", Content, 0, "")            \
    X(VurozurazOfferDiscount, "vurozurazofferdiscount", Content, 0, "vurozurazofferorigin") \
    X(MuscleFishMinigame, "musclefishminigame", Content, 0, "")                \
    X(DemonBladeMinigame, "demonblademinigame", Content, 0, "")                \
    X(RivenBladeMinigame, "rivenblademinigame", Content, 0, "")                \
    X(MjolnirBladeMinigame, "mjolnirblademinigame", Content, 0, "")            \
    X(PlasmaBladeMinigame, "plasmablademinigame", Content, 0, "")              \
    X(DragonBladeOrigin, "dragonbladeorigin", Content, 0, "")                  \
    X(DragonBladeDiscount, "dragonbladediscount", Content, 0, "dragonbladeorigin") \
    X(EngineSword, "enginesword", Content, 0, "")                              \
    X(CinderBlade, "cinderblade", Content, 0, "")                              \
    X(EnchantedBlade, "enchantedblade", Content, 0, "")                        \
    X(FrostbiteBlade, "frostbiteblade", Content, 0, "")                        \
    X(MoonsickleBlade, "moonsickleblade", Content, 0, "")                      \
    X(snowQueenFish, "snowqueenfish", Content, 0, "")                          \
    X(snowGlobeFish, "snowglobefish", Content, 0, "")                          \
    X(reviveCharm, "revivecharm", ReviveCharm, 0, "")                          \
    X(christmasTicket, "christmasticket", ChristmasTicket, 0, "")              \
    X(XmasTicketDiscount, "discountxmasticket", ChristmasTicket, 0, "christmasticket") \
    X(XmasTicketSuper, "superxmasticket", ChristmasVip, 0, "")                 \
    X(MidAutumnTicketOrigin, "originmidautumnticket", MidAutumnTicket, 0, "")  \
    X(MidAutumnTicketDiscount, "discountmidautumnticket", MidAutumnTicket, 0, "originmidautumnticket") \
    X(offerboosterPack, "offerboosterpack", Booster, 0, "")                    \
    X(snowmiraclePack, "snowmiracle", Undefined, 0, "")                        \
    X(instantItem, "instantitem", Undefined, 0, "")                            \
    X(NoInternet, "nointernet", Undefined, 0, "")

namespace pack_table {

inline constexpr const char* kProductPrefix = "com.velmor.";

struct Pack {
    const char* id;        // the whole product id
    PackGrant grant;
    double window;         // seconds; 0 for a pack without a time limit
    const char* discountOf;  // the whole product id of the full form, or null
};

// The pack of that whole product id, or null.
const Pack* Find(const std::string& id);
// The timed packs and their windows in seconds.
std::map<std::string, double> Windows();
// The full form a discount pack undercuts; empty for a pack that is no discount.
std::string DiscountOf(const std::string& id);

}  // namespace pack_table
