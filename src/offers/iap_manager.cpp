// The pack manager: its start-up step and the booster check.
#include "offers/iap_manager.h"

#include "data/firebase_config.h"
#include "data/game_config_manager.h"
#include "engine/core/log.h"
#include "framework/utils/utils.h"
#include "platform/services.h"
#include "platform/store.h"
#include "save/user_data_service.h"

// Returns without setting isInited when no saved document is loaded. StartDueClocks and Update
// both read through userData, so neither may run before that point.
void IAPManager::Init(const FirebaseConfig& remote) {
    if (!UserDataService::Instance()->userData) {
        engine::Log::Error("IAPManager: Init before the saved document is loaded");
        return;
    }
    // Clocks start before the store is offered the packs, and isInited is set last, which is what
    // lets Update past its first line.
    StartDueClocks(remote);
    OfferProductsToStore();
    isInited = true;
}

void IAPManager::StartDueClocks(const FirebaseConfig& remote) {
    UserDataService& s = *UserDataService::Instance();
    // Catches up a pass of "atlantic" that happened before this clock existed.
    if (s.IsMapPassProgression("atlantic") && !IsPackActived(offer1000goldPack)) SetPackExpire(offer1000goldPack);
    // The IsPackActived test keeps a clock that is already stored. Without it every start-up would
    // write a new start time and the window would begin again.
    if (s.userData->CurrentLvChrismasEventProgression >= remote.DiscountHelloChristmas &&
        !IsPackActived(discounthellochristmasPack))
        SetPackExpire(discounthellochristmasPack);
}

void IAPManager::OfferProductsToStore() {
    platform::Store* store = Store();
    // Having no platform services is a normal case here, and a store that is already initialized
    // is not offered the packs twice.
    if (!store || store->IsInitialized()) return;
    auto config = GameConfigManager::Instance();
    store->Initialize(config->StorePriceConfig->ToProducts(Packs()), engine::Callback<bool>(this, [](bool ok) {
                          if (!ok) engine::Log::Error("IAPManager: the store did not start; packs cannot be bought");
                      }));
}

void IAPManager::Update() {
    if (!isInited) return;
    UserDataService& s = *UserDataService::Instance();
    const UserData& user = *s.userData;
    if (!user.IsBuyOfferBossterPack) return;
    engine::SystemTime end = Utils::StringToDateTime(user.DayBoosterExpire);
    // The pack ends at the exact second too: with an expiry of 12:00:00, 11:59:59 still returns
    // and 12:00:00 goes on.
    if (end - Utils::GetDateTimeUtcNow() > engine::SystemTime::duration::zero()) return;
    s.EndBoosterPack();
    s.Save(false);
}

platform::Store* IAPManager::Store() const {
    return platform::Services::HasCurrent() ? &platform::Services::Current().Store() : nullptr;
}
