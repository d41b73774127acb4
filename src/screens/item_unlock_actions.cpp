// The item unlock rules: buying with coins or diamonds, earning with rewarded
// videos, and selecting.
#include "screens/item_unlock.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/chose_fish.h"
#include "screens/tutorial_coin.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"
#include "services/remote_values.h"

#include <memory>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

UserDataService* Service() {
    auto service = UserDataService::instance();
    return service && service->userData ? service.Get() : nullptr;
}

void ButtonSound() {
    if (!engine::Engine::HasCurrent()) return;
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
}

void Open(int view) {
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(view);
}

AnalyticService* Analytics() {
    auto analytics = AnalyticService::instance();
    return analytics ? analytics.Get() : nullptr;
}

// The frame of the last video request, so a double tap asks once.
std::uint64_t lastVideoFrame = ~std::uint64_t{0};

}  // namespace

void ItemUnlock::Record(bool isFull) const {
    UserDataService* service = Service();
    if (type_ == ShopItemType::Fish) service->UnlockFish(id_, isFull);
    else if (type_ == ShopItemType::Blade) service->UnlockBlade(id_, isFull);
    else service->UnlockTrail(id_, isFull);
}

void ItemUnlock::SetSavedSelection() const {
    UserDataService* service = Service();
    if (type_ == ShopItemType::Fish) service->SelectFish(id_);
    else if (type_ == ShopItemType::Blade) service->SelectBlade(id_);
    else service->SelectTrail(id_);
}

void ItemUnlock::LogUnlock() const {
    AnalyticService* analytics = Analytics();
    if (!analytics) return;
    if (type_ == ShopItemType::Fish) analytics->UnlockFish(id_);
    else if (type_ == ShopItemType::Blade) analytics->UnlockBlade(id_);
    else analytics->UnlockTrail(id_);
}

ItemUnlockResult ItemUnlock::OnClickCoinUnlock() const {
    ButtonSound();
    // The price the cell shows now: a tap on a stale cell, or the second of a
    // double tap, finds the item owned and buys nothing.
    auto status = CheckUnlockStatus();
    UserDataService* service = Service();
    if (!status || !service || status->state != ItemLockState::Coin) return ItemUnlockResult::NotOffered;
    const int price = status->coinPrice;
    if (service->userData->CoinBalance < price) {
        Open(GUIName::GUI_CoinPackOfferHandler);
        return ItemUnlockResult::TooPoor;
    }
    // The price and the item reach the disk in one write: a kill never keeps one without the other.
    service->Together([&] {
        service->MinusCoinBalance(price);
        Record(true);
        SetSavedSelection();
    });
    LogUnlock();
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    OnClickSelected();
    // Buying the sailfish is what the coin tutorial waits for.
    if (type_ == ShopItemType::Fish && id_ == TutorialCoin::kFishId) {
        auto gui = GUIManagerBase::instance();
        if (auto* tutorial = gui ? gui->GetGUI<TutorialCoin>(GUIName::GUI_TutorialCoinHandler) : nullptr;
            tutorial && gui->IsShowed(GUIName::GUI_TutorialCoinHandler))
            tutorial->Step3();
    }
    return ItemUnlockResult::Unlocked;
}

ItemUnlockResult ItemUnlock::OnClickDiamondUnlock() const {
    ButtonSound();
    auto status = CheckUnlockStatus();
    UserDataService* service = Service();
    if (!status || !service || status->state != ItemLockState::Diamond) return ItemUnlockResult::NotOffered;
    const int price = status->diamondPrice;
    if (service->userData->DiamondBalance < price) {
        Open(GUIName::GUI_DiamondPackOfferHandler);
        return ItemUnlockResult::TooPoor;
    }
    service->Together([&] {
        service->MinusDiamondBalance(price);
        Record(true);
        SetSavedSelection();
    });
    LogUnlock();
    MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    OnClickSelected();
    if (AnalyticService* analytics = Analytics()) analytics->UnlockItemByDiamond();
    return ItemUnlockResult::Unlocked;
}

void ItemUnlock::OnClickWatchVideo(const engine::Tracked* owner, std::function<void(ItemUnlockResult)> done) const {
    ButtonSound();
    auto refuse = [&] {
        if (done) done(ItemUnlockResult::NotOffered);
    };
    auto status = CheckUnlockStatus();
    if (!status || status->state != ItemLockState::Video || !engine::Engine::HasCurrent()) return refuse();
    const std::uint64_t frame = engine::Engine::Current().Time().frameCount;
    auto gui = GUIManagerBase::instance();
    if (frame == lastVideoFrame || (gui && gui->IsShowed(GUIName::GUI_LoadingAdsHandler))) return refuse();
    auto ads = AdsManager::instance();
    if (!ads) return refuse();
    lastVideoFrame = frame;
    // The reward belongs to the item, not to the cell that asked: a cell closed
    // meanwhile still gets its video counted.
    engine::LifeToken asker = owner ? owner->Life() : nullptr;
    const bool owned = owner != nullptr;
    ItemUnlock self = *this;
    ads->ShowRewardVideoAds(VideoPlacement(),
                            AdsManager::RewardedDone(ads.Get(), [self, asker, owned, done](bool ok, const std::string& error) {
                                ItemUnlockResult result = self.OnFinishWatchedVideo(ok, error);
                                if (done && (!owned || (asker && asker->alive))) done(result);
                            }));
}

ItemUnlockResult ItemUnlock::OnFinishWatchedVideo(bool isSuccess, const std::string& errorTxt) const {
    UserDataService* service = Service();
    if (!isSuccess || !service) {
        (void)errorTxt;
        AdsManager::ShowNoAdWarning();
        return ItemUnlockResult::VideoFailed;
    }
    if (type_ != ShopItemType::Trail) service->IsWatchingAds(true);
    Record(false);
    const int required = RequiredVideos();
    const int count = CountValue();
    bool unlocked = false;
    if (!RemoteValues::Get().AB_MultibleVideoUnlockAD || count >= required) {
        SetSavedSelection();
        LogUnlock();
        OnClickSelected();
        unlocked = true;
    }
    if (AnalyticService* analytics = Analytics())
        analytics->UnlockVideoAds(static_cast<int>(type_ == ShopItemType::Fish ? 0 : type_ == ShopItemType::Blade ? 1 : 2),
                                  id_, count, required);
    // Redrawing the cell is the caller's; the bus message of the select or the
    // count it reads from here both give it the new state.
    return unlocked ? ItemUnlockResult::Unlocked : ItemUnlockResult::Counted;
}

void ItemUnlock::OnClickSelected() const {
    ButtonSound();
    UserDataService* service = Service();
    if (!service) return;
    if (type_ == ShopItemType::Fish) ChoseFish::LastSelectFishAssetID() = id_;
    else if (type_ == ShopItemType::Blade) ChoseFish::LastSelectBladeAssetID() = id_;
    else ChoseFish::LastSelectTrailAssetID() = id_;
    SetSavedSelection();
    MessageBus::Annouce(Message(MessageBusType::RequestUpdateShopItem));
}
