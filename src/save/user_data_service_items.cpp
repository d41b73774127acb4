// The user data service: ownership, road reach and the one-time lists.
#include "data/fish_data_config.h"
#include "data/game_config_lookup.h"
#include "engine/core/debug_log.h"
#include "save/user_data_hooks.h"
#include "save/user_data_service.h"
#include "services/remote_values.h"  // layering: the remote switch for video unlocks

#include <algorithm>

namespace {

// Keeps what the player owns, has passed on the roads, has finished and has bought, as lists of
// ids in the saved document. Fish, blades and trails are owned by count: an id may stand in its
// list several times, and `Owned` compares that number with what the config tables ask. The other
// lists hold an id at most once, tested before each append, so a repeated call changes nothing.
// New entries are written with a forced save, and those that concern the shop also raise
// `RequestUpdateShop`.
bool Has(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// How many entries of an id make the item owned. Each entry of an ownership list
// records one unlock step: with the remote multi-video switch on, a video item is
// owned only once it has one entry per required video; anything else (an item
// without a shop record included) is owned by one entry.
const FishDataConfig* Tables() {
    // Null when there is no config manager or it holds no fish table. The pointer is borrowed from
    // the config, so it is asked for again on each use and not kept.
    GameConfigManager* config = FindGameConfig();
    return config && config->FishDataConfig ? config->FishDataConfig.get() : nullptr;
}

// The answer depends on the remote switch at the moment of the call, not on when the entries were
// added. A video item that asks for 3 and has 1 entry is owned while the switch is off and not
// owned while it is on. Without the tables it also falls back to one entry.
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
        // Reached for every type other than fish and blade, so a new `ShopItemType` would be
        // looked up among the trails unless it gets a branch of its own.
        needed = row->ShopData.ValueRequireUnlock;
    }
    // A video item asking for no video is owned by its first entry.
    return needed < 1 ? 1 : needed;
}

// Repeats are counted on purpose: with 3 entries needed, two equal ids are not enough and the
// third makes the item owned. Removing duplicates from these lists would take items away.
bool Owned(const std::vector<std::string>& list, ShopItemType type, const std::string& id) {
    return std::count(list.begin(), list.end(), id) >= EntriesToOwn(type, id);
}

constexpr int kUpdateUnlockFeatureIAP = 6;  // the message bus type

}  // namespace

// The hook is tested before it is called, so while none is set the game counts as not playing.
bool UserDataService::GamePlayIsPlaying() const {
    return UserDataHooks::gamePlayIsPlaying && UserDataHooks::gamePlayIsPlaying();
}

// Neither marks nor saves; the result tells the caller whether the list grew, so that it writes
// only for a new id.
bool UserDataService::AppendOnce(std::vector<std::string>& list, const std::string& id) {
    if (Has(list, id)) return false;
    list.push_back(id);
    return true;
}

// `owned` must ask about the very list passed in. The full unlock appends until `owned` says yes,
// so a predicate reading another list would keep the loop running for ever. An item that needs 3
// entries and has 1 gets two more; one already owned gets none.
void UserDataService::Unlock(std::vector<std::string>& list, const std::string& id, bool isFull,
                             bool (UserDataService::*owned)(const std::string&) const) {
    // Tested before anything is appended, because afterwards the id would be found every time.
    // Further videos for an id already listed do not raise the flag here.
    if (!Has(list, id)) RequestUpdateShop = true;
    if (isFull) {
        while (!(this->*owned)(id)) list.push_back(id);
    } else {
        list.push_back(id);  // one more watched video, even for an owned item
    }
    // Forced, so a watched video or a paid unlock is on disk before the caller goes on, unless
    // `Together` holds the flush back to the end of its group.
    Save(true);
}

void UserDataService::UnlockFish(const std::string& id, bool isFull) {
    Unlock(Doc().listFishUnlocked, id, isFull, &UserDataService::IsFishUnlocked);
}
void UserDataService::UnlockBlade(const std::string& id, bool isFull) {
    Unlock(Doc().listBladeUnlocked, id, isFull, &UserDataService::IsBladeUnlocked);
}
void UserDataService::UnlockTrail(const std::string& id, bool isFull) {
    Unlock(Doc().listTrailUnlocked, id, isFull, &UserDataService::IsTrailUnlocked);
}
bool UserDataService::IsFishUnlocked(const std::string& id) const {
    return Owned(Doc().listFishUnlocked, ShopItemType::Fish, id);
}
bool UserDataService::IsBladeUnlocked(const std::string& id) const {
    return Owned(Doc().listBladeUnlocked, ShopItemType::Blade, id);
}
bool UserDataService::IsTrailUnlocked(const std::string& id) const {
    return Owned(Doc().listTrailUnlocked, ShopItemType::Trail, id);
}

// An id already passed returns before the flag and the save, so repeated calls cost neither a shop
// refresh nor a disk write.
void UserDataService::PassProgressFish(const std::string& id) {
    if (!AppendOnce(Doc().listFishPassProgression, id)) return;
    RequestUpdateShop = true;
    Save(true);
}
void UserDataService::PassProgressBlade(const std::string& id) {
    if (!AppendOnce(Doc().listBladePassProgression, id)) return;
    RequestUpdateShop = true;
    Save(true);
}
void UserDataService::PassProgressTrail(const std::string& id) {
    if (!AppendOnce(Doc().listTrailPassProgression, id)) return;
    RequestUpdateShop = true;
    Save(true);
}
// Maps and mini games leave `RequestUpdateShop` alone, unlike the fish, blade and trail versions
// above.
void UserDataService::PassProgressMap(const std::string& id) {
    if (AppendOnce(Doc().listMapPassProgression, id)) Save(true);
}
void UserDataService::PassProgressMinigame(const std::string& id) {
    if (AppendOnce(Doc().listMinigamePassProgression, id)) Save(true);
}

bool UserDataService::IsFishPassProgresison(const std::string& id) const { return Has(Doc().listFishPassProgression, id); }
bool UserDataService::IsBladePassProgression(const std::string& id) const { return Has(Doc().listBladePassProgression, id); }
bool UserDataService::IsTrailPassProgression(const std::string& id) const { return Has(Doc().listTrailPassProgression, id); }
bool UserDataService::IsMapPassProgression(const std::string& id) const { return Has(Doc().listMapPassProgression, id); }
bool UserDataService::IsMiniGamePassProgression(const std::string& id) const {
    return Has(Doc().listMinigamePassProgression, id);
}

void UserDataService::UnlockMap(const std::string& id) {
    if (!AppendOnce(Doc().listMapUnlocked, id)) return;
    RequestUpdateShop = true;
    Save(true);
}
bool UserDataService::IsMapUnlocked(const std::string& id) const { return Has(Doc().listMapUnlocked, id); }
// Uses the same "xmas" id as `CheckUnlockIAP`; the two must change together.
bool UserDataService::isChristmasMapUnlock() const { return Has(Doc().listMapUnlocked, "xmas"); }

void UserDataService::CompleteMiniGame(const std::string& id) {
    if (AppendOnce(Doc().listMiniGameComplete, id)) Save(true);
}
bool UserDataService::IsMiniGameComplete(const std::string& id) const { return Has(Doc().listMiniGameComplete, id); }

void UserDataService::UnlockItemChristmas(const std::string& id) {
    if (AppendOnce(Doc().listItemChristmasUnlocked, id)) Save(true);
}
bool UserDataService::isItemUnlock(const std::string& id) const { return Has(Doc().listItemChristmasUnlocked, id); }
// Compares levels and reads no list. The bound is inclusive: at progression 4, items of level 1 to
// 4 have been passed and level 5 has not.
bool UserDataService::IsItemPassProgression(int itemLv) const { return Doc().CurrentLvChrismasEventProgression >= itemLv; }

// This list holds numbers, so the string helpers `Has` and `AppendOnce` do not fit and the search
// is written out.
void UserDataService::PopUpShowed(int index) {
    auto& list = Doc().listPopupShowed;
    if (std::find(list.begin(), list.end(), index) != list.end()) return;
    list.push_back(index);
    Save(true);
}
bool UserDataService::IsPopUpShowed(int index) const {
    const auto& list = Doc().listPopupShowed;
    return std::find(list.begin(), list.end(), index) != list.end();
}

// A product id reported again is only logged: it is not stored twice, and `isPackPurchared` is not
// raised a second time.
void UserDataService::AddPackagePurchared(const std::string& productId) {
    if (Has(Doc().listIAPPurchared, productId)) {
        engine::LogDebug("Call Duplicate purcharsed {}", productId);
        return;
    }
    Doc().listIAPPurchared.push_back(productId);
    isPackPurchared = true;
    Save(true);
}
bool UserDataService::CheckPackagePurchared(const std::string& productId) const {
    return Has(Doc().listIAPPurchared, productId);
}

void UserDataService::NoAdsActive() {
    Doc().IsNoAds = true;
    Save(true);
}

void UserDataService::ActiveOnlineMode() { Doc().IsActiveOnline = true; }

// Does its work once: after the first success `IsUnlockIAP` stops it, and until the "xmas" map is
// owned it returns without a change, so it can be called repeatedly.
void UserDataService::CheckUnlockIAP() {
    if (Doc().IsUnlockIAP || !Has(Doc().listMapUnlocked, "xmas")) return;
    Doc().IsUnlockIAP = true;
    Save(true);
    // Announced after the flag is set and written, so a listener that reads the document finds the
    // unlock already there.
    if (UserDataHooks::announce) UserDataHooks::announce(kUpdateUnlockFeatureIAP);
}

bool UserDataService::IsContainWaitingList(const std::string& id) const {
    const auto& list = Doc().lishItemWaitingInfo;
    return std::any_of(list.begin(), list.end(), [&](const WaitingItemInfo& w) { return w.id == id; });
}
