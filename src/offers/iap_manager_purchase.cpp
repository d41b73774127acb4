// The pack manager as the purchase layer: price texts, purchase requests, and the
// purchase analytics. A completed purchase runs the grant, then the analytics, then
// the seller's success callback.
#include "offers/iap_manager.h"

#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "offers/service_hooks.h"
#include "platform/store.h"
#include "save/user_data_service.h"

#include <cmath>
#include <cstdint>

std::string IAPManager::GetPrice(const std::string& id) const {
    if (platform::Store* store = Store())
        if (const platform::Product* product = store->Find(id)) return product->price;
    if (const StorePrice* price = GameConfigManager::Instance()->StorePriceConfig->GetPrice(id)) return price->Price;
    return {};
}

void IAPManager::BuyProductID(const std::string& id, Success onSuccess, Failure onFail) {
    platform::Store* store = Store();
    if (!store) {
        // Still a later frame, as every store answer is.
        GetEngine().Delayed().Call(this, 0, [id, onFail] { onFail(id, "NoStore"); });
        return;
    }
    isBuyingProduct = true;
    store->Purchase(id, platform::Store::Done(this, [this, onSuccess, onFail](const platform::PurchaseReply& reply) {
                        OnStoreReply(reply, onSuccess, onFail);
                    }));
}

void IAPManager::OnStoreReply(const platform::PurchaseReply& reply, const Success& onSuccess, const Failure& onFail) {
    const std::string id = reply.productId;
    platform::Store* store = Store();
    // A request refused as busy leaves the purchase already under way in progress.
    auto stillBuying = [store] { return store && store->PurchaseInProgress(); };
    if (reply.outcome != platform::PurchaseOutcome::Purchased) {
        isBuyingProduct = stillBuying();
        engine::Log::Warn("IAPManager: purchase of {} ended without payment: {}", id, reply.error);
        onFail(id, reply.error);
        return;
    }
    ProductPurcharsed(id);
    FireEvent(id, store ? store->Find(id) : nullptr);
    isBuyingProduct = stillBuying();
    onSuccess(id);
}

void IAPManager::FireEvent(const std::string& id, const platform::Product* metadata) {
    if (!isBuyingProduct) return;
    ServiceHooks::Call(ServiceHooks::BuyPack_, id);
    double days = UserDataService::Instance()->DayUserPlayed();
    if (days <= 7.0) ServiceHooks::Call(ServiceHooks::TrackPaidUser7Days, id, days);
    if (!metadata) return;
    // The attribution partner is told about 63 per cent of the price, to the cent below.
    constexpr float kShare = 0.63f;
    double cents = std::trunc(metadata->priceValue * static_cast<double>(kShare) * 100.0);
    double value = static_cast<double>(static_cast<std::int64_t>(cents)) / 100.0;
    platform::AnalyticsParams params{{"af_content_id", id}, {"af_purchase", value}, {"af_currency", metadata->currency}};
    ServiceHooks::Call(ServiceHooks::LogEvent, "af_purchase", params, ServiceHooks::FIREBASE_APPSFLYER_FACEBOOK);
}
