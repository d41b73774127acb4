// The shop: which items the grids list, in which order, where the ad cells
// stand, and the cells the grids ask for.
#include "screens/shop/shop_screen.h"

#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "data/fish_data_config.h"
#include "engine/ui/recycling_grid.h"
#include "progression/progression_map_event_manager.h"
#include "save/user_data_service.h"
#include "screens/shop/gui_blade_item.h"
#include "screens/shop/gui_fish_item.h"
#include "screens/shop/gui_trail_item.h"
#include "services/remote_values.h"

#include <algorithm>

namespace {

// Hidden from the fish grid while the store reviews the build.
constexpr const char* kReviewHiddenFish[] = {"cat", "muscle", "vurozuraz"};

// An item tied to no map event is open at all times. For the others, a missing event manager
// counts as an inactive event, so their items stay out of the lists unless already unlocked.
bool RoadActive(MapEvent event) {
    if (event == MapEvent::Default) return true;
    auto events = ProgressionMapEventManager::instance();
    return events && events->isMapActive(event);
}

// The rank is the position of the name in the remotely configured order. With a list of
// "unlocked", "coin", "iap", the name "coin" gives 1, and a name absent from the list gives -1,
// which sorts ahead of every listed one.
int Key(const std::string& name) {
    const auto& list = RemoteValues::Get().AB_SortShopValue;
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The kind by name decides the key; the three kinds number their kinds differently.
int OrderOf(ItemUnlockKind kind, bool unlocked, bool passed) {
    // Free items tie with names missing from the configured order, both at -1, and so lead the
    // grid. This test comes before the unlocked one, so owning a free item doesn't move it.
    if (kind == ItemUnlockKind::Free) return -1;
    if (unlocked) return Key("unlocked");
    switch (kind) {
    // Once its progression condition is passed, a still locked item ranks with the video ad items
    // instead of the progression ones.
    case ItemUnlockKind::Progression: return passed ? Key("video_ads") : Key("progression");
    case ItemUnlockKind::VideoReward: return Key("video_ads");
    case ItemUnlockKind::IAP: return Key("iap");
    case ItemUnlockKind::Coin: return Key("coin");
    default: return 5;
    }
}

// Each key is computed once up front, so the save lookups behind it don't run again for every
// comparison. Equal keys keep the order of the config. The key function dereferences each entry,
// so the list must not hold ad placeholders yet.
template <class T, class KeyFn> void SortStable(std::vector<const T*>& list, KeyFn key) {
    std::vector<std::pair<int, const T*>> keyed;
    for (const T* item : list) keyed.push_back({key(*item), item});
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

// The positions come in ascending order and already count the ads placed before them, so inserting
// front to back puts each null exactly at its index. Going back to front would shift the later
// ones.
template <class T> void InsertAds(std::vector<const T*>& list, std::vector<int>& positions) {
    positions = ShopScreen::NativeAdPositions(static_cast<int>(list.size()));
    for (int p : positions) list.insert(list.begin() + p, nullptr);
}

}  // namespace

// Positions refer to the final list, ads included. For n = 20, blocks is 3 and count is 4: 1, 10
// and 19 fit while the length grows from 20 to 23, and 28 is dropped. For n = 1 the first position
// is already past the end, so a single item gets no ad.
std::vector<int> ShopScreen::NativeAdPositions(int n) {
    int blocks = (n + NativeAdEvery - 1) / NativeAdEvery;
    int count = blocks + (blocks + NativeAdEvery - 1) / NativeAdEvery;
    std::vector<int> out;
    int length = n;
    for (int k = 0; k < count; ++k) {
        int p = NativeAdShopIndex + NativeAdEvery * k;
        if (p >= length) continue;
        out.push_back(p);
        // The ad just placed lengthens the list, which can bring the next position within reach.
        // With 10 items, position 10 fits only because the ad at 1 made the length 11.
        ++length;
    }
    return out;
}

// Without the user data service both flags are false, so the item is ranked as locked and not
// passed.
int ShopScreen::GetFishOrder(const FishShopItem& shop, const std::string& id) const {
    auto s = UserDataService::instance();
    return OrderOf(ToUnlockKind(shop.UnlockType), s && s->IsFishUnlocked(id), s && s->IsFishPassProgresison(id));
}

int ShopScreen::GetBladeOrder(const BladeShopItem& shop, const std::string& id) const {
    auto s = UserDataService::instance();
    return OrderOf(ToUnlockKind(shop.UnlockType), s && s->IsBladeUnlocked(id), s && s->IsBladePassProgression(id));
}

int ShopScreen::GetTrailOrder(const TrailShopItem& shop, const std::string& id) const {
    auto s = UserDataService::instance();
    return OrderOf(ToUnlockKind(shop.UnlockType), s && s->IsTrailUnlocked(id), s && s->IsTrailPassProgression(id));
}

// Runs in a fixed order: filter, sort, then insert ads. The lists point into the config's own
// vectors, so those must stay in place while the grids use the lists.
void ShopScreen::GetTotalFishBladeData() {
    listFishData.clear();
    listBladeData.clear();
    listTrailData.clear();
    auto config = GameConfigManager::instance();
    auto service = UserDataService::instance();
    // Leaves all three lists empty, and the cell methods then answer null for any index.
    if (!config || !service || !service->userData) return;
    const FirebaseConfig& remote = RemoteValues::Get();
    const ::FishDataConfig& content = *config->FishDataConfig;
    bool packsListed = service->userData->IsUnlockIAP;

    for (const FishData& fish : content.FishDatas) {
        // Tested ahead of ownership, so during a review these fish are hidden even from a player
        // who has them.
        if (remote.IsReviewing && std::any_of(std::begin(kReviewHiddenFish), std::end(kReviewHiddenFish),
                                              [&](const char* id) { return fish.Id == id; }))
            continue;
        // An unlocked fish skips both filters below: it stays listed after its event ends and
        // while packs are not offered. Blades and trails follow the same rule.
        if (!service->IsFishUnlocked(fish.Id)) {
            if (!RoadActive(fish.ShopData.MapEvent)) continue;
            if (fish.ShopData.UnlockType == FishUnlockType::IAP && !packsListed) continue;
        }
        listFishData.push_back(&fish);
    }
    for (const BladeData& blade : content.BladeDatas) {
        if (!service->IsBladeUnlocked(blade.Id)) {
            if (!RoadActive(blade.ShopData.MapEvent)) continue;
            if (blade.ShopData.UnlockType == BladeUnlockType::IAP && !packsListed) continue;
        }
        listBladeData.push_back(&blade);
    }
    for (const TrailData& trail : content.TrailDatas) {
        if (!service->IsTrailUnlocked(trail.Id)) {
            if (!RoadActive(trail.ShopData.MapEvent)) continue;
            if (trail.ShopData.UnlockType == TrailUnlockType::IAP && !packsListed) continue;
        }
        listTrailData.push_back(&trail);
    }

    if (remote.AB_SortShop) {
        SortStable(listFishData, [this](const FishData& f) { return GetFishOrder(f.ShopData, f.Id); });
        SortStable(listBladeData, [this](const BladeData& b) { return GetBladeOrder(b.ShopData, b.Id); });
        SortStable(listTrailData, [this](const TrailData& t) { return GetTrailOrder(t.ShopData, t.Id); });
    }

    auto game = GameService::instance();
    // Remembered because the cell methods must judge an index by the state the lists were built
    // with, not by the current ad allowance.
    builtWithAds_ = game && game->IsEnableNativeAd();
    fishNativeAdIndexs.clear();
    bladeNativeAdIndexs.clear();
    trailNativeAdIndexs.clear();
    // Has to follow the sort, since the placeholders are null and carry no key.
    if (builtWithAds_) {
        InsertAds(listFishData, fishNativeAdIndexs);
        InsertAds(listBladeData, bladeNativeAdIndexs);
        InsertAds(listTrailData, trailNativeAdIndexs);
    }
}

namespace {

bool IsAd(const std::vector<int>& positions, int index) {
    return std::find(positions.begin(), positions.end(), index) != positions.end();
}

}  // namespace

// The index counts ad cells too, matching the list after insertion. Null is returned for an index
// out of range, or when the template lacks the expected cell type.
engine::RecyclingGridItem* ShopScreen::OnGetFishItemByRowColumn(engine::RecyclingGrid& grid, int itemIndex, int, int) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(listFishData.size())) return nullptr;
    const FishData* fish = listFishData[itemIndex];
    // Comes before the null check because an ad entry is itself null and would otherwise yield no
    // cell.
    if (builtWithAds_ && IsAd(fishNativeAdIndexs, itemIndex)) return grid.NewItem("NativeAd3");
    if (!fish) return nullptr;
    auto* cell = dynamic_cast<GUI_FishItem*>(
        grid.NewItem(fish->ShopData.Rate == ItemRate::Legend ? "FishItemLegend" : "FishItem"));
    if (!cell) return nullptr;
    cell->Init(fish->Id, &fish->ShopData, itemIndex, nullptr);
    return cell;
}

// Works as the fish version does, against the blade list and its own ad positions.
engine::RecyclingGridItem* ShopScreen::OnGetBladeItemByRowColumn(engine::RecyclingGrid& grid, int itemIndex, int, int) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(listBladeData.size())) return nullptr;
    const BladeData* blade = listBladeData[itemIndex];
    if (builtWithAds_ && IsAd(bladeNativeAdIndexs, itemIndex)) return grid.NewItem("NativeAd3");
    if (!blade) return nullptr;
    auto* cell = dynamic_cast<GUI_BladeItem*>(
        grid.NewItem(blade->ShopData.Rate == ItemRate::Legend ? "BladeItemLegend" : "BladeItem"));
    if (!cell) return nullptr;
    cell->Init(blade->Id, &blade->ShopData, itemIndex, nullptr);
    return cell;
}

engine::RecyclingGridItem* ShopScreen::OnGetTrailItemByRowColumn(engine::RecyclingGrid& grid, int itemIndex, int, int) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(listTrailData.size())) return nullptr;
    const TrailData* trail = listTrailData[itemIndex];
    if (builtWithAds_ && IsAd(trailNativeAdIndexs, itemIndex)) return grid.NewItem("NativeAd3");
    if (!trail) return nullptr;
    // Trails use one template whatever their rate, unlike fish and blades.
    auto* cell = dynamic_cast<GUI_TrailItem*>(grid.NewItem("TrailItem"));
    if (!cell) return nullptr;
    cell->Init(trail->Id, &trail->ShopData, itemIndex, nullptr);
    return cell;
}
