// The item unlock rules: reading an item's shop record and the saved document, and
// deciding its lock state and price.
#include "screens/item_unlock.h"

#include "data/fish_data_config.h"
#include "data/game_config_lookup.h"
#include "engine/core/log.h"
#include "save/user_data_service.h"
#include "screens/chose_fish.h"

#include <algorithm>

namespace {

// Null while the config manager or its table is missing; Read turns that into "no record".
const FishDataConfig* Tables() {
    GameConfigManager* config = FindGameConfig();
    return config && config->FishDataConfig ? config->FishDataConfig.get() : nullptr;
}

// Handed out only when the document is present, so callers that test this pointer can dereference
// userData without a second check.
UserDataService* Service() {
    auto service = UserDataService::instance();
    return service && service->userData ? service.Get() : nullptr;
}

// The one fish priced apart as a video item.
constexpr const char* kDiscountFish = "orca";
constexpr int kDiscountFishPrice = 100;
// Only shown struck through; the diamond purchase charges diamondPrice, which is 100 here.
constexpr int kDiscountFishStruckPrice = 200;
// Multiplied by the record's video count: a normal or rare item asking for 3 videos costs 6000
// coins, and a legend asking for 3 costs 150 diamonds.
constexpr int kVideoCoinsEach = 2000;
constexpr int kVideoDiamondsEach = 50;

// Sets just the state and its price. CheckUnlockStatus fills in kind, rate and counts afterwards.
ItemUnlockStatus CoinState(int price) {
    ItemUnlockStatus s;
    s.state = ItemLockState::Coin;
    s.coinPrice = price;
    return s;
}

ItemUnlockStatus DiamondState(int price) {
    ItemUnlockStatus s;
    s.state = ItemLockState::Diamond;
    s.diamondPrice = price;
    return s;
}

}  // namespace

// What the rules need of a record, the same for the three kinds.
struct ItemUnlock::Facts {
    // Points into the config table's row and owns nothing, so it must not outlive that table.
    const ShopItem* record = nullptr;
    ItemUnlockKind kind = ItemUnlockKind::Unknown;
    // Kept for the error log, since the shared kind Unknown no longer tells which number the
    // record held.
    int rawKind = 0;
    ItemRate rate = ItemRate::Normal;
    // Its meaning follows the kind: a number of videos for a video item, a coin price for a coin
    // item.
    int value = 0;
    std::string package;
};

ItemUnlock::ItemUnlock(ShopItemType type, std::string id) : type_(type), id_(std::move(id)) {}

// Looks the row up afresh on each call, so nothing is cached between a cell's drawing and a later
// tap. Missing tables, an id without a row and a type other than the three all give none.
std::optional<ItemUnlock::Facts> ItemUnlock::Read() const {
    const FishDataConfig* tables = Tables();
    if (!tables) return std::nullopt;
    // Generic because the three shop records share field names but not the type of UnlockType,
    // which selects the ToUnlockKind overload.
    auto fill = [](const auto& shop) {
        Facts f;
        f.record = &shop;
        f.kind = ToUnlockKind(shop.UnlockType);
        f.rawKind = static_cast<int>(shop.UnlockType);
        f.rate = shop.Rate;
        f.value = shop.ValueRequireUnlock;
        f.package = shop.IAP_PackageContains;
        return f;
    };
    switch (type_) {
        case ShopItemType::Fish:
            if (const FishData* row = tables->GetFishShopById(id_)) return fill(row->ShopData);
            break;
        case ShopItemType::Blade:
            if (const BladeData* row = tables->GetBladeShopById(id_)) return fill(row->ShopData);
            break;
        case ShopItemType::Trail:
            if (const TrailData* row = tables->GetTrailShopById(id_)) return fill(row->ShopData);
            break;
        default: break;
    }
    return std::nullopt;
}

const ShopItem* ItemUnlock::Record() const {
    auto facts = Read();
    return facts ? facts->record : nullptr;
}

int ItemUnlock::CountValue() const {
    UserDataService* service = Service();
    if (!service) return 0;
    const UserData& doc = *service->userData;
    const std::vector<std::string>* list = type_ == ShopItemType::Fish    ? &doc.listFishUnlocked
                                           : type_ == ShopItemType::Blade ? &doc.listBladeUnlocked
                                                                          : &doc.listTrailUnlocked;
    // Repeated entries are the video progress, so they are counted and not merely searched for: an
    // id listed twice against a requirement of 3 is still one short.
    return static_cast<int>(std::count(list->begin(), list->end(), id_));
}

int ItemUnlock::RequiredVideos() const {
    auto facts = Read();
    if (!facts) return 0;
    // The value in a road item's record is ignored here; one video is enough once its place on the
    // road is passed.
    return facts->kind == ItemUnlockKind::Progression ? 1 : facts->value;
}

bool ItemUnlock::IsEnoughValue() const { return CountValue() >= RequiredVideos(); }

const char* ItemUnlock::KindWord() const {
    return type_ == ShopItemType::Fish ? "fish" : type_ == ShopItemType::Blade ? "blade" : "trail";
}

const char* ItemUnlock::VideoPlacement() const {
    return type_ == ShopItemType::Fish ? "Unlock_Fish" : type_ == ShopItemType::Blade ? "Unlock_Blade" : "Unlock_Trail";
}

// Examples: a normal fish costs 500 coins, a rare blade 1000 coins, and a legend of either kind
// 500 diamonds. Trails return before the switch, so their rate is never looked at.
std::optional<ItemUnlockStatus> ItemUnlock::RoadPriceForPayUser(ShopItemType type, ItemRate rate) {
    // Trails cost the same coins at every rate, legends included.
    if (type == ShopItemType::Trail) return CoinState(1000);
    const bool fish = type == ShopItemType::Fish;
    switch (rate) {
        case ItemRate::Normal: return CoinState(fish ? 500 : 250);
        case ItemRate::Rare: return CoinState(fish ? 1500 : 1000);
        case ItemRate::Legend: return DiamondState(500);
    }
    // Only a rate outside the three named ones gets here.
    return std::nullopt;
}

std::optional<ItemUnlockStatus> ItemUnlock::SetLockItemProgressionForPayUser() const {
    auto facts = Read();
    if (!facts) return std::nullopt;
    auto status = RoadPriceForPayUser(type_, facts->rate);
    // The flag is set here and not in RoadPriceForPayUser, so callers of the static price see it
    // unset.
    if (status) status->payUserPrice = true;
    return status;
}

std::optional<ItemUnlockStatus> ItemUnlock::SetLockItemAdsForPayUser() const {
    auto facts = Read();
    if (!facts) return std::nullopt;
    std::optional<ItemUnlockStatus> status;
    // Tested before the rate, so neither the rate nor the video count in this fish's record
    // affects its price.
    if (type_ == ShopItemType::Fish && id_ == kDiscountFish) {
        status = DiamondState(kDiscountFishPrice);
        status->discount = true;
        status->discountOriginalPrice = kDiscountFishStruckPrice;
    } else if (facts->rate == ItemRate::Normal || facts->rate == ItemRate::Rare) {
        // The whole price, whatever number of videos was already watched.
        status = CoinState(facts->value * kVideoCoinsEach);
    } else if (facts->rate == ItemRate::Legend) {
        status = DiamondState(facts->value * kVideoDiamondsEach);
    }
    if (status) status->payUserPrice = true;
    return status;
}

// Gathers the record, ownership and road progress, lets the unlock kind choose the state, then
// adds the fields common to all states. The purchase and video actions call it again on each tap
// and go on only if the state still matches, so a change here changes what can be bought as well
// as what is drawn.
std::optional<ItemUnlockStatus> ItemUnlock::CheckUnlockStatus() const {
    auto facts = Read();
    UserDataService* service = Service();
    if (!facts || !service) return std::nullopt;
    const UserData& doc = *service->userData;
    const bool fish = type_ == ShopItemType::Fish, blade = type_ == ShopItemType::Blade;
    const bool owned = fish    ? service->IsFishUnlocked(id_)
                       : blade ? service->IsBladeUnlocked(id_)
                               : service->IsTrailUnlocked(id_);
    const bool passed = fish    ? service->IsFishPassProgresison(id_)
                        : blade ? service->IsBladePassProgression(id_)
                                : service->IsTrailPassProgression(id_);

    std::optional<ItemUnlockStatus> status;
    auto plain = [](ItemLockState state) {
        ItemUnlockStatus s;
        s.state = state;
        return std::optional<ItemUnlockStatus>(s);
    };
    // Ownership is tested before progress or payment, so an owned road item shows as owned even if
    // its place was not passed. For the rest, an unpassed road item stays a fragment for paying
    // players too; once passed, it gets a price for them and a video for others.
    switch (facts->kind) {
        case ItemUnlockKind::Free: status = plain(ItemLockState::Owned); break;
        case ItemUnlockKind::Progression:
            if (owned) status = plain(ItemLockState::Owned);
            else if (!passed) {
                status = plain(ItemLockState::Fragment);
                status->progressLocked = true;
            } else if (doc.isPayUser) status = SetLockItemProgressionForPayUser();
            else status = plain(ItemLockState::Video);
            break;
        case ItemUnlockKind::VideoReward:
            if (owned) status = plain(ItemLockState::Owned);
            else if (doc.isPayUser) status = SetLockItemAdsForPayUser();
            else status = plain(ItemLockState::Video);
            break;
        case ItemUnlockKind::IAP:
            status = plain(owned ? ItemLockState::Owned : ItemLockState::Pack);
            if (!owned) status->packageId = facts->package;
            break;
        case ItemUnlockKind::Coin:
            // The record's value is the price itself here, with no multiplier and no difference
            // for paying players.
            status = owned ? plain(ItemLockState::Owned) : std::optional<ItemUnlockStatus>(CoinState(facts->value));
            break;
        case ItemUnlockKind::Event: status = plain(owned ? ItemLockState::Owned : ItemLockState::Event); break;
        case ItemUnlockKind::Unknown:
            if (fish) engine::Log::Error("Undefine Type {}", facts->rawKind);
            return std::nullopt;
    }
    // Still empty when a paying player's price was asked for a rate outside the named ones.
    if (!status) return std::nullopt;
    // Filled in after the switch because each branch starts from a fresh status that would
    // otherwise keep the default kind and rate.
    status->kind = facts->kind;
    status->rate = facts->rate;
    // For a coin item this same number is the coin price, so read it as videos only for road and
    // video items.
    status->requiredVideos = facts->kind == ItemUnlockKind::Progression ? 1 : facts->value;
    status->videosWatched = CountValue();
    // Compares with the current choice held by ChoseFish, which OnClickSelected updates together
    // with the saved one.
    const std::string& chosen = fish    ? ChoseFish::LastSelectFishAssetID()
                                : blade ? ChoseFish::LastSelectBladeAssetID()
                                        : ChoseFish::LastSelectTrailAssetID();
    // The owned test keeps a locked item from being marked as selected even when its id is the
    // current choice.
    status->selected = status->state == ItemLockState::Owned && chosen == id_;
    return status;
}
