// GameService: the mega pack's content, everything the game sells at once.
#include "app/game_service.h"

#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/game_shop_config.h"
#include "offers/iap_manager.h"  // layering: the mega pack's content names the packs it records
#include "progression/progression_map_manager.h"
#include "save/user_data_service.h"

#include <algorithm>
#include <set>

void GameService::UnlockAllConten() {
    auto service = UserDataService::instance();
    auto config = GameConfigManager::instance();
    if (!service || !service->userData || !config) return;
    const ::FishDataConfig& content = *config->FishDataConfig;
    // Everything lands on disk in one write, after the last item.
    service->Together([&] {
    // Mini-game rewards stay the mini games' own.
    std::set<std::string> rewards;
    for (const MiniGameData& game : content.MiniGameDatas) rewards.insert(game.IDReward);
    for (const FishData& f : content.FishDatas) {
        if (rewards.count(f.Id)) continue;
        service->PassProgressFish(f.Id);
        service->UnlockFish(f.Id, true);
    }
    for (const BladeData& b : content.BladeDatas) {
        if (rewards.count(b.Id)) continue;
        service->PassProgressBlade(b.Id);
        service->UnlockBlade(b.Id, true);
    }
    for (const TrailData& t : content.TrailDatas) {
        if (rewards.count(t.Id)) continue;
        service->PassProgressTrail(t.Id);
        service->UnlockTrail(t.Id, true);
    }
    // Every pack but the coin packs and the mega pack itself is recorded as owned.
    auto recorded = [](const std::string& id) {
        const pack_table::Pack* pack = pack_table::Find(id);
        return id != IAPManager::megaPack && !(pack && pack->grant == PackGrant::Coins);
    };
    for (const PackageIAP& pack : config->GameShopConfig->ListPackageIAP)
        if (recorded(pack.PackageID) && !service->CheckPackagePurchared(pack.PackageID))
            service->AddPackagePurchared(pack.PackageID);
    if (service->userData->midAutumn.isShowWelcome) service->GrantMidAutumnTicket();
    service->AddFragmentToProgress(100);
    if (auto road = ProgressionMapManager::instance()) road->RefreshProgressStatus(true, false);
    service->Save(true);
    });
}
