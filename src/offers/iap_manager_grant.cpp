// The pack manager: the grant of a completed purchase, step by step from the grant
// table.
#include "offers/iap_manager.h"

#include "data/game_config_manager.h"
#include "data/game_shop_config.h"
#include "engine/core/log.h"
#include "framework/bus/message_bus.h"
#include "offers/pack_grant_table.h"
#include "offers/service_hooks.h"
#include "platform/store.h"
#include "save/user_data_service.h"

namespace {

UserDataService& Service() { return *UserDataService::Instance(); }

}  // namespace

// A table set on the manager itself wins over the shared one. The reference belongs to that
// holder, so callers use it at once and don't keep it.
GameShopConfig& IAPManager::Packs() const {
    if (GameShopConfig) return *GameShopConfig;
    return *GameConfigManager::Instance()->GameShopConfig;
}

void IAPManager::ProductPurchased(const platform::Product& product) { ProductPurcharsed(product.id); }

// Takes the grant steps in table order, so one id may unlock content, add coins and switch adverts
// off in a single purchase.
void IAPManager::ProductPurcharsed(const std::string& id) {
    UserDataService& s = Service();
    // The purchase's record and every step of its pack reach the disk together, in
    // one write after the last step: a kill midway keeps all of it or none.
    s.Together([&] {
    // The purchase is recorded before the table lookup, so an id without grant steps still counts
    // as bought and only the error is logged.
    s.AddPackagePurchared(id);
    const std::vector<GrantStep>* steps = PackGrantTable::Find(id);
    if (!steps) {
        engine::Log::Error("Need to define product ID {}", id);
        // Leaves the lambda only. Together still finishes with the record made above.
        return;
    }
    for (GrantStep step : *steps) {
        switch (step) {
            case GrantStep::Content: CheckUnlockContent(id); break;
            case GrantStep::Coins: AddCoins(id); break;
            case GrantStep::Diamonds: AddDiamonds(id); break;
            // NoAds and NoAdsSaved do the same work, except that the second also asks for a save
            // inside NoAds.
            case GrantStep::NoAds: NoAds(false); break;
            case GrantStep::NoAdsSaved: NoAds(true); break;
            case GrantStep::BuyPackEvent: ServiceHooks::Call(ServiceHooks::BuyPack_, id); break;
            case GrantStep::ReviveCharm: s.SetReviveCharm(true); break;
            case GrantStep::ChristmasTicket: s.GrantXmasTicket(); break;
            case GrantStep::ChristmasVip: s.GrantXmasVipTicket(); break;
            case GrantStep::MidAutumnTicket: s.GrantMidAutumnTicket(); break;
        }
    }
    });
}

// Unlocks each listed item in the save first and then calls its hook with the same id. An empty
// list is skipped without an error. A missing record ends this step alone, and the pack's
// remaining steps still run.
void IAPManager::CheckUnlockContent(const std::string& id) {
    const PackageIAP* pack = Packs().GetPackageIAP(id);
    if (!pack) {
        engine::Log::Error("Package {} has no UnlockData", id);
        return;
    }
    UserDataService& s = Service();
    for (const std::string& fish : pack->ListFishIDItem) {
        s.UnlockFish(fish, false);
        ServiceHooks::Call(ServiceHooks::UnlockFish, fish);
    }
    for (const std::string& blade : pack->ListBladeIDItem) {
        s.UnlockBlade(blade, false);
        ServiceHooks::Call(ServiceHooks::UnlockBlade, blade);
    }
    for (const std::string& trail : pack->ListTrailIDItem) {
        s.UnlockTrail(trail, false);
        ServiceHooks::Call(ServiceHooks::UnlockTrail, trail);
    }
}

// A coin or diamond pack without its record adds nothing rather than a made-up amount.
void IAPManager::AddCoins(const std::string& id) {
    const PackageIAP* pack = Packs().GetPackageIAP(id);
    if (!pack) {
        engine::Log::Error("Package {} has no record: no coins added", id);
        return;
    }
    UserDataService& s = Service();
    s.PlusCoinBalance(pack->AddCoin);
    // Announced after the balance has changed, so a listener that reads the balance on this
    // message finds the new amount.
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
}

// Works as AddCoins does, on the diamond amount of the same record: with AddDiamond at 50, the
// balance rises by 50 and then the message goes out.
void IAPManager::AddDiamonds(const std::string& id) {
    const PackageIAP* pack = Packs().GetPackageIAP(id);
    if (!pack) {
        engine::Log::Error("Package {} has no record: no diamonds added", id);
        return;
    }
    UserDataService& s = Service();
    s.PlusDiamondBalance(pack->AddDiamond);
    MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
}

// The no-ads state is set before the two hooks run, so whatever they call can already rely on it.
// Both hooks run whether or not a save was asked for.
void IAPManager::NoAds(bool forcedSave) {
    UserDataService& s = Service();
    s.NoAdsActive();
    if (forcedSave) s.Save(true);
    ServiceHooks::Call(ServiceHooks::HideBannerAds);
    ServiceHooks::Call(ServiceHooks::RemoveAdsDay);
}
