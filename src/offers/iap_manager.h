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
#include "offers/pack_table.h"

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

    // The packs' ids, from the one pack list (offers/pack_table.h).
#define IAP_PACK(name, id, grant, window, discountOf) static constexpr const char* name = "com.velmor." id;
    BLADEFIN_PACKS(IAP_PACK)
#undef IAP_PACK

    // The timed packs and their windows in seconds; a pack is timed when it is listed.
    static inline const std::map<std::string, double> IAPExpireConfig = pack_table::Windows();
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
