// The home screen's unlock hints: the fish and blade badges that count what the
// player can take now, and the can-unlock card, a live shop cell of the one item
// to look at next.
#include "screens/chose_fish.h"

#include "app/game_service.h"
#include "engine/core/object.h"
#include "save/user_data_service.h"
#include "screens/can_unlock_card.h"
#include "screens/notification_icon.h"
#include "services/ads/google_native_ad_helper.h"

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
        if (shop.UnlockType == FishUnlockType::Progression && service->IsFishPassProgresison(fish.Id))
            ++countListFishUnlockByVideoAds;
        else if (shop.UnlockType == FishUnlockType::VideoReward) ++countListFishUnlockByVideoAds;
        else if (shop.UnlockType == FishUnlockType::Coin && data.CoinBalance >= shop.ValueRequireUnlock)
            ++countListFishUnlockByCoin;
    }
    if (fishNoti) fishNoti->Init(countListFishUnlockByVideoAds + countListFishUnlockByCoin);
}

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

void ChoseFish::ShowCard(bool fish, const std::string& id) {
    (void)id;
    // The card is a shop cell; without the cells in the build there is nothing to show.
    SetShown(fish ? fishCanUnlock : bladeCanUnlock, false);
}
