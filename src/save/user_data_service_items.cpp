// The user data service: ownership, road reach and the one-time lists.
#include "data/fish_data_config.h"
#include "data/game_config_lookup.h"
#include "engine/core/debug_log.h"
#include "save/user_data_hooks.h"
#include "save/user_data_service.h"
#include "services/remote_values.h"  // layering: the remote switch for video unlocks

#include <algorithm>

namespace {

bool Has(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// How many entries of an id make the item owned. Each entry of an ownership list
// records one unlock step: with the remote multi-video switch on, a video item is
// owned only once it has one entry per required video; anything else (an item
// without a shop record included) is owned by one entry.
const FishDataConfig* Tables() {
    GameConfigManager* config = FindGameConfig();
    return config && config->FishDataConfig ? config->FishDataConfig.get() : nullptr;
}

int EntriesToOwn(ShopItemType type, const std::string& id) {
    const FishDataConfig* tables = Tables();
    if (!tables || !RemoteValues::Get().AB_MultibleVideoUnlockAD) return 1;
    int needed = 1;
    if (type == ShopItemType::Fish) {
        if (const FishData* row = tables->GetFishShopById(id); row && row->ShopData.UnlockType == FishUnlockType::VideoReward)
            needed = row->ShopData.ValueRequireUnlock;
    } else if (type == ShopItemType::Blade) {
        if (const BladeData* row = tables->GetBladeShopById(id); row && row->ShopData.UnlockType == BladeUnlockType::VideoReward)
            needed = row->ShopData.ValueRequireUnlock;
    } else if (const TrailData* row = tables->GetTrailShopById(id);
               row && row->ShopData.UnlockType == TrailUnlockType::VideoReward) {
        needed = row->ShopData.ValueRequireUnlock;
    }
    // A video item asking for no video is owned by its first entry.
    return needed < 1 ? 1 : needed;
}

bool Owned(const std::vector<std::string>& list, ShopItemType type, const std::string& id) {
    return std::count(list.begin(), list.end(), id) >= EntriesToOwn(type, id);
}

constexpr int kUpdateUnlockFeatureIAP = 6;  // the message bus type

}  // namespace

bool UserDataService::GamePlayIsPlaying() const {
    return UserDataHooks::gamePlayIsPlaying && UserDataHooks::gamePlayIsPlaying();
}

bool UserDataService::AppendOnce(std::vector<std::string>& list, const std::string& id) {
    if (Has(list, id)) return false;
    list.push_back(id);
    return true;
}

void UserDataService::Unlock(std::vector<std::string>& list, const std::string& id, bool isFull,
                             bool (UserDataService::*owned)(const std::string&) const) {
    if (!Has(list, id)) RequestUpdateShop = true;
    if (isFull) {
        while (!(this->*owned)(id)) list.push_back(id);
    } else {
        list.push_back(id);  // one more watched video, even for an owned item
    }
    Save(true);
}

void UserDataService::UnlockFish(const std::string& id, bool isFull) {
    Unlock(userData->listFishUnlocked, id, isFull, &UserDataService::IsFishUnlocked);
}
void UserDataService::UnlockBlade(const std::string& id, bool isFull) {
    Unlock(userData->listBladeUnlocked, id, isFull, &UserDataService::IsBladeUnlocked);
}
void UserDataService::UnlockTrail(const std::string& id, bool isFull) {
    Unlock(userData->listTrailUnlocked, id, isFull, &UserDataService::IsTrailUnlocked);
}
bool UserDataService::IsFishUnlocked(const std::string& id) const {
    return Owned(userData->listFishUnlocked, ShopItemType::Fish, id);
}
bool UserDataService::IsBladeUnlocked(const std::string& id) const {
    return Owned(userData->listBladeUnlocked, ShopItemType::Blade, id);
}
bool UserDataService::IsTrailUnlocked(const std::string& id) const {
    return Owned(userData->listTrailUnlocked, ShopItemType::Trail, id);
}

void UserDataService::PassProgressFish(const std::string& id) {
    if (!AppendOnce(userData->listFishPassProgression, id)) return;
    RequestUpdateShop = true;
    Save(true);
}
void UserDataService::PassProgressBlade(const std::string& id) {
    if (!AppendOnce(userData->listBladePassProgression, id)) return;
    RequestUpdateShop = true;
    Save(true);
}
void UserDataService::PassProgressTrail(const std::string& id) {
    if (!AppendOnce(userData->listTrailPassProgression, id)) return;
    RequestUpdateShop = true;
    Save(true);
}
void UserDataService::PassProgressMap(const std::string& id) {
    if (AppendOnce(userData->listMapPassProgression, id)) Save(true);
}
void UserDataService::PassProgressMinigame(const std::string& id) {
    if (AppendOnce(userData->listMinigamePassProgression, id)) Save(true);
}

bool UserDataService::IsFishPassProgresison(const std::string& id) const { return Has(userData->listFishPassProgression, id); }
bool UserDataService::IsBladePassProgression(const std::string& id) const { return Has(userData->listBladePassProgression, id); }
bool UserDataService::IsTrailPassProgression(const std::string& id) const { return Has(userData->listTrailPassProgression, id); }
bool UserDataService::IsMapPassProgression(const std::string& id) const { return Has(userData->listMapPassProgression, id); }
bool UserDataService::IsMiniGamePassProgression(const std::string& id) const {
    return Has(userData->listMinigamePassProgression, id);
}

void UserDataService::UnlockMap(const std::string& id) {
    if (!AppendOnce(userData->listMapUnlocked, id)) return;
    RequestUpdateShop = true;
    Save(true);
}
bool UserDataService::IsMapUnlocked(const std::string& id) const { return Has(userData->listMapUnlocked, id); }
bool UserDataService::isChristmasMapUnlock() const { return Has(userData->listMapUnlocked, "xmas"); }

void UserDataService::CompleteMiniGame(const std::string& id) {
    if (AppendOnce(userData->listMiniGameComplete, id)) Save(true);
}
bool UserDataService::IsMiniGameComplete(const std::string& id) const { return Has(userData->listMiniGameComplete, id); }

void UserDataService::UnlockItemChristmas(const std::string& id) {
    if (AppendOnce(userData->listItemChristmasUnlocked, id)) Save(true);
}
bool UserDataService::isItemUnlock(const std::string& id) const { return Has(userData->listItemChristmasUnlocked, id); }
bool UserDataService::IsItemPassProgression(int itemLv) const { return userData->CurrentLvChrismasEventProgression >= itemLv; }

void UserDataService::PopUpShowed(int index) {
    auto& list = userData->listPopupShowed;
    if (std::find(list.begin(), list.end(), index) != list.end()) return;
    list.push_back(index);
    Save(true);
}
bool UserDataService::IsPopUpShowed(int index) const {
    const auto& list = userData->listPopupShowed;
    return std::find(list.begin(), list.end(), index) != list.end();
}

void UserDataService::AddPackagePurchared(const std::string& productId) {
    if (Has(userData->listIAPPurchared, productId)) {
        engine::LogDebug("Call Duplicate purcharsed {}", productId);
        return;
    }
    userData->listIAPPurchared.push_back(productId);
    isPackPurchared = true;
}
bool UserDataService::CheckPackagePurchared(const std::string& productId) const {
    return Has(userData->listIAPPurchared, productId);
}

void UserDataService::NoAdsActive() {
    userData->IsNoAds = true;
    Save(true);
}

void UserDataService::ActiveOnlineMode() { userData->IsActiveOnline = true; }

void UserDataService::CheckUnlockIAP() {
    if (userData->IsUnlockIAP || !Has(userData->listMapUnlocked, "xmas")) return;
    userData->IsUnlockIAP = true;
    Save(true);
    if (UserDataHooks::announce) UserDataHooks::announce(kUpdateUnlockFeatureIAP);
}

bool UserDataService::IsContainWaitingList(const std::string& id) const {
    const auto& list = userData->lishItemWaitingInfo;
    return std::any_of(list.begin(), list.end(), [&](const WaitingItemInfo& w) { return w.id == id; });
}
