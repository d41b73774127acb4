#pragma once
// The pack manager, a scene manager of the menu scene: it turns a completed
// purchase of a pack into what the pack holds (coins, diamonds, fish, blades,
// trails, the no-ads state, the revive charm, battle-pass tickets), keeps the clocks
// of the timed packs, ends the booster pack when its time is up and sends the
// purchase analytics. It is also the purchase layer every seller uses: a price text
// per pack, and a request that answers exactly one of its two callbacks on a later
// frame, after the grant and the purchase analytics have run.
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "framework/singleton/singleton_mono.h"

#include <map>
#include <memory>
#include <string>

struct FirebaseConfig;
struct GameShopConfig;
namespace platform {
struct Product;
struct PurchaseReply;
class Store;
}  // namespace platform

class IAPManager : public SingletonMono<IAPManager> {
public:
    GFRAMEWORK_TYPE_NAME(IAPManager)

#define IAP_PACK(name, id) static constexpr const char* name = "com.velmor." id;
    IAP_PACK(plus1000goldPack, "1000gold")
    IAP_PACK(goldcoinPack, "2000gold")
    IAP_PACK(goldchestPack, "5000gold")
    IAP_PACK(offer1000goldPack, "offer1000gold")
    IAP_PACK(goldcoinPackOrigin, "origin2000gold")
    IAP_PACK(goldchestPackOrigin, "origin5000gold")
    IAP_PACK(diamondSmall, "diamondsmall")
    IAP_PACK(diamondMedium, "diamondmedium")
    IAP_PACK(diamondUltra, "diamondultra")
    IAP_PACK(NoAdsID, "noads")
    IAP_PACK(megaPack, "megapack")
    IAP_PACK(wellcomnewbie, "welcomenewbie")
    IAP_PACK(wellcomnewbiediscount, "welcomenewbiediscount")
    IAP_PACK(elementalPack, "elemental")
    IAP_PACK(elementalrare, "elementalrare")
    IAP_PACK(thefirstrare, "thefirstrare")
    IAP_PACK(newlegendary, "newlegendary")
    IAP_PACK(yinyangofthesea, "yinyangofthesea")
    IAP_PACK(mightymarine, "mightymarine")
    IAP_PACK(armsofgod, "armsofgod")
    IAP_PACK(deepbeastPack, "deepbeast")
    IAP_PACK(festivePack, "festive")
    IAP_PACK(gentlemanPack, "gentman")
    IAP_PACK(hellochristmasPack, "hellochristmas")
    IAP_PACK(discounthellochristmasPack, "discounthellochristmas")
    IAP_PACK(VurozurazOfferOrigin, "vurozurazofferorigin")
    IAP_PACK(VurozurazOfferDiscount, "vurozurazofferdiscount")
    IAP_PACK(MuscleFishMinigame, "musclefishminigame")
    IAP_PACK(DemonBladeMinigame, "demonblademinigame")
    IAP_PACK(RivenBladeMinigame, "rivenblademinigame")
    IAP_PACK(MjolnirBladeMinigame, "mjolnirblademinigame")
    IAP_PACK(PlasmaBladeMinigame, "plasmablademinigame")
    IAP_PACK(DragonBladeOrigin, "dragonbladeorigin")
    IAP_PACK(DragonBladeDiscount, "dragonbladediscount")
    IAP_PACK(EngineSword, "enginesword")
    IAP_PACK(CinderBlade, "cinderblade")
    IAP_PACK(EnchantedBlade, "enchantedblade")
    IAP_PACK(FrostbiteBlade, "frostbiteblade")
    IAP_PACK(MoonsickleBlade, "moonsickleblade")
    IAP_PACK(snowQueenFish, "snowqueenfish")
    IAP_PACK(snowGlobeFish, "snowglobefish")
    IAP_PACK(reviveCharm, "revivecharm")
    IAP_PACK(christmasTicket, "christmasticket")
    IAP_PACK(XmasTicketDiscount, "discountxmasticket")
    IAP_PACK(XmasTicketSuper, "superxmasticket")
    IAP_PACK(MidAutumnTicketOrigin, "originmidautumnticket")
    IAP_PACK(MidAutumnTicketDiscount, "discountmidautumnticket")
    IAP_PACK(offerboosterPack, "offerboosterpack")
    IAP_PACK(snowmiraclePack, "snowmiracle")
    IAP_PACK(instantItem, "instantitem")
    IAP_PACK(NoInternet, "nointernet")
#undef IAP_PACK

    // The timed packs and their windows in seconds; a pack is timed when it is listed.
    static inline const std::map<std::string, double> IAPExpireConfig = {
        {offer1000goldPack, 86400.0},
        {discounthellochristmasPack, 259200.0},
    };
    static constexpr const char* IAPExpirePrefix = "IAP_Expire_{0}";

    bool isInited = false;
    bool isBuyingProduct = false;
    // The pack table; the content holder's when left unset.
    std::shared_ptr<::GameShopConfig> GameShopConfig;

    // The start-up step: starts the timed packs' clocks that are due, offers the
    // packs to the store, then enables the booster check.
    void Init(const FirebaseConfig& remote);
    // The booster check.
    void Update() override;

    // The grant of one completed purchase.
    void ProductPurcharsed(const std::string& id);
    void ProductPurchased(const platform::Product& product);
    void CheckUnlockContent(const std::string& id);

    // Timed packs.
    void SetPackExpire(const std::string& id);
    engine::SystemTime GetPackExpire(const std::string& id);
    std::string GetPackId(const std::string& id) const;
    // Seconds left of a timed pack's window; negative once it has run out.
    double GetTimeLeftPack(const std::string& id);
    bool IsPackActived(const std::string& id) const;

    // The purchase analytics of a completed purchase; the store's product gives the
    // price and currency when it has them.
    void FireEvent(const std::string& id, const platform::Product* metadata);

    // The purchase layer. A price text, empty when the store has none (the label
    // then keeps its authored text).
    std::string GetPrice(const std::string& id) const;
    using Success = engine::Callback<const std::string&>;
    using Failure = engine::Callback<const std::string&, const std::string&>;
    // Exactly one of the callbacks runs, on a later frame. On success the grant and
    // the purchase analytics have run first; on failure nothing is granted.
    void BuyProductID(const std::string& id, Success onSuccess, Failure onFail);

private:
    ::GameShopConfig& Packs() const;
    platform::Store* Store() const;
    void OnStoreReply(const platform::PurchaseReply& reply, const Success& onSuccess, const Failure& onFail);
    void StartDueClocks(const FirebaseConfig& remote);
    void OfferProductsToStore();
    void AddCoins(const std::string& id);
    void AddDiamonds(const std::string& id);
    void NoAds(bool forcedSave);

    std::map<std::string, engine::SystemTime> iapExpireList;
};
