// The home screen's unlock hints: the fish and blade badges that count what the
// player can take now, and the can-unlock card, a live shop cell of the one item
// to look at next.
#include "screens/chose_fish.h"

#include "app/game_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"
#include "save/user_data_service.h"
#include "screens/can_unlock_card.h"
#include "screens/notification_icon.h"
#include "screens/shop/gui_blade_item.h"
#include "screens/shop/gui_fish_item.h"
#include "services/ads/google_native_ad_helper.h"

// Recounts both badges from zero, so it can be called again after any change to coins, progression
// or unlocks. The video counters also take progression items the player has already passed. Items
// of other unlock types are not counted.
void ChoseFish::RefreshListNotifyUnlocked() {
    auto service = UserDataService::instance();
    const UserData& data = *service->userData;

    countListBladeUnlockByVideoAds = 0;
    countListBladeUnlockByCoin = 0;
    for (const BladeData& blade : bladeDataList) {
        if (service->IsBladeUnlocked(blade.Id)) continue;
        const BladeShopItem& shop = blade.ShopData;
        if (shop.UnlockType == BladeUnlockType::VideoReward) ++countListBladeUnlockByVideoAds;
        else if (shop.UnlockType == BladeUnlockType::Progression && service->IsBladePassProgression(blade.Id))
            ++countListBladeUnlockByVideoAds;
        else if (shop.UnlockType == BladeUnlockType::Coin && data.CoinBalance >= shop.ValueRequireUnlock)
            ++countListBladeUnlockByCoin;
    }
    if (bladeNoti) bladeNoti->Init(countListBladeUnlockByVideoAds + countListBladeUnlockByCoin);

    countListFishUnlockByVideoAds = 0;
    countListFishUnlockByCoin = 0;
    for (const FishData& fish : fishDataList) {
        if (service->IsFishUnlocked(fish.Id)) continue;
        const FishShopItem& shop = fish.ShopData;
        // A progression fish not yet passed falls through to the later tests, matches neither and
        // stays uncounted.
        if (shop.UnlockType == FishUnlockType::Progression && service->IsFishPassProgresison(fish.Id))
            ++countListFishUnlockByVideoAds;
        else if (shop.UnlockType == FishUnlockType::VideoReward) ++countListFishUnlockByVideoAds;
        else if (shop.UnlockType == FishUnlockType::Coin && data.CoinBalance >= shop.ValueRequireUnlock)
            ++countListFishUnlockByCoin;
    }
    if (fishNoti) fishNoti->Init(countListFishUnlockByVideoAds + countListFishUnlockByCoin);
}

// Fills one place with either the native advert or the can-unlock card. A loaded advert hides the
// card; in every other case the card is chosen afresh, and with nothing to pick both cards are
// hidden.
void ChoseFish::CheckItemCanUnlock() {
    bool nativeAds = GameService::Instance()->IsEnableNativeAd();
    SetShown(NativeAdGo, nativeAds);
    if (nativeAds && NativeAdGo) {
        if (auto* ad = NativeAdGo->GetComponentInChildren<GoogleNativeAdHelper>(true)) {
            if (ad->nativeAdLoaded) {
                HideCanUnlock();
                return;
            }
            // Once the advert is in it takes the card's place.
            engine::Ref<ChoseFish> self(this);
            // The card still shows below while the advert loads. The callback may come after this
            // view has gone, so it tests a Ref instead of using the captured view directly.
            ad->CheckNativeAdLoaded([self] {
                if (self) self->CheckItemCanUnlock();
            });
        }
    }

    std::optional<CanUnlockPick> pick = CanUnlockCard::Choose(*UserDataService::instance(), fishDataList, bladeDataList);
    if (!pick) HideCanUnlock();
    else if (pick->fish) ShowFishCanUnlock(pick->id);
    else ShowBladeCanUnlock(pick->id);
}

// Hides the blade card first, so the two cards never show together; ShowBladeCanUnlock does the
// reverse.
void ChoseFish::ShowFishCanUnlock(const std::string& fishId) {
    SetShown(bladeCanUnlock, false);
    SetShown(fishCanUnlock, true);
    ShowCard(true, fishId);
}

void ChoseFish::ShowBladeCanUnlock(const std::string& id) {
    SetShown(fishCanUnlock, false);
    SetShown(bladeCanUnlock, true);
    ShowCard(false, id);
}

void ChoseFish::HideCanUnlock() {
    SetShown(fishCanUnlock, false);
    SetShown(bladeCanUnlock, false);
}

// Puts a shop cell for the id into the fish or blade card. It does not show the card itself; the
// two callers do that first.
void ChoseFish::ShowCard(bool fish, const std::string& id) {
    engine::Ref<engine::Object>& card = fish ? fishCanUnlock : bladeCanUnlock;
    if (!card) return;
    auto config = GameConfigManager::instance();
    if (!config) return;
    const FishDataConfig& tables = *config->FishDataConfig;
    // An id with no record keeps Normal and so gets the plain frame.
    ItemRate rate = ItemRate::Normal;
    if (fish) {
        if (const FishData* r = tables.GetFishShopById(id)) rate = r->ShopData.Rate;
    } else if (const BladeData* r = tables.GetBladeShopById(id)) {
        rate = r->ShopData.Rate;
    }
    // The card is a live shop cell, in the frame the shop gives that rarity.
    std::string kind = fish ? "FishItem" : "BladeItem";
    // A legend blade gives "BladeItemLegend", while the other rarities share "BladeItem". The name
    // serves both as the template to build and as the key for finding the cell again.
    std::string cellTemplate = rate == ItemRate::Legend ? kind + "Legend" : kind;
    engine::Object* holder = card->Find(fish ? "fishCardCell" : "bladeCardCell");
    if (!holder) return;
    engine::Object* cell = holder->Find(cellTemplate);
    if (!cell) {
        // A cell of the other frame must go before the new one is built. Counting down, 2, 1, 0
        // for three children, keeps the remaining indexes valid if a child leaves the list at
        // once.
        for (std::size_t i = holder->ChildCount(); i-- > 0;) GetEngine().Destroy(holder->Child(i));
        cell = engine::UiSystem::Get(GetEngine()).Library().InstantiateTemplate(cellTemplate, holder);
        if (!cell) return;
        // The lookup above finds the cell by this name on the next call; without it the cell would
        // be rebuilt each time.
        cell->name = cellTemplate;
    }
    canUnlockCell = cell;
    if (fish) {
        auto* item = cell->GetComponent<GUI_FishItem>();
        const FishData* record = tables.GetFishShopById(id);
        // The cell may be a reused one, so Init must run on each call to replace the item it
        // showed before.
        if (item && record) item->Init(id, &record->ShopData, tables.GetFishIndexById(id), nullptr);
        if (item) item->ShowSpeicalEffect();
    } else {
        auto* item = cell->GetComponent<GUI_BladeItem>();
        const BladeData* record = tables.GetBladeShopById(id);
        if (item && record) item->Init(id, &record->ShopData, tables.GetBladeIndexById(id), nullptr);
        if (item) item->ShowSpeicalEffect();
    }
}
