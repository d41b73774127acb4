/*
 * Runs a card for an item that must be waited for, paid for with diamonds, or unlocked by watching
 * ads. Init fills the card and works out the time left from a stored start date; Update then
 * counts down and TurnFree opens the free button at zero. The three unlock handlers go through
 * WaitingItems::Receive for the card's slot and end in Received, which empties the card. Two flags
 * steer this: isActiveTime keeps the countdown running and isUpData marks a wait that has ended.
 * ShowReceived fills the same card for an item already received, with an equip button and no
 * countdown.
 */
#include "screens/gui_waiting_unlock_item.h"

#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/iso_date.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "engine/core/shown.h"
#include "framework/components/state_switcher.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "app/game_service.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "screens/waiting_items/popup_receive_item_waiting.h"
#include "screens/waiting_items/waiting_items.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// Returns null also when the service exists without user data, so callers can read userData after
// a single check.
UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

}  // namespace

void GUI_WaitingUnlockItem::Bind(engine::Binder& bind) {
    bind.Field("timeText", timeText).Field("coundDiamondText", coundDiamondText).Field("coundAdsText", coundAdsText);
    bind.Field("btnUnlockDiamond", btnUnlockDiamond).Field("btnUnlockAds", btnUnlockAds);
    bind.Field("btnUnlockFree", btnUnlockFree).Field("btnEquip", btnEquip).Field("btnChecked", btnChecked);
    bind.Field("itemImg", itemImg).Field("itemState", itemState);
    bind.Action("OnClickUnlockByDiamond", &GUI_WaitingUnlockItem::OnClickUnlockByDiamond);
    bind.Action("OnClickUnlockByAds", &GUI_WaitingUnlockItem::OnClickUnlockByAds);
    bind.Action("OnClickUnlockItem", &GUI_WaitingUnlockItem::OnClickUnlockItem);
    bind.Action("OnClickUnlockFree", &GUI_WaitingUnlockItem::OnClickUnlockFree);
    bind.Action("OnClickEquip", &GUI_WaitingUnlockItem::OnClickEquip);
}

// Six hours for legend and two for rare items, whoever the player is. Paying players gain just on
// the remaining rarities: half an hour instead of one.
double GUI_WaitingUnlockItem::WaitSeconds(ItemRate rate, bool payUser) {
    switch (rate) {
    case ItemRate::Legend: return 21600;
    case ItemRate::Rare: return 7200;
    default: return payUser ? 1800 : 3600;
    }
}

// Whole seconds, rounded down and held at zero, since Update can pass a value slightly below it.
// 7325.9 seconds gives "02H:02M:05S".
std::string GUI_WaitingUnlockItem::CountdownText(double secondsLeft) {
    long total = std::max(0L, static_cast<long>(std::floor(secondsLeft)));
    return fmt::format("{0:02}H:{1:02}M:{2:02}S", total / 3600, total % 3600 / 60, total % 60);
}

// Fills the card for a slot's state. The rarity is looked up before the waiting part, because the
// length of the wait, the diamond price and the number of ads all come from it.
void GUI_WaitingUnlockItem::Init(StatusItem status, const std::string& id, const std::string& type,
                                 bool isTransformImg) {
    if (timeText) timeText->GetObject().SetActive(false);
    itemStatus = status;
    itemId = id;
    itemType = type;
    if (itemState) itemState->SetState(static_cast<int>(status), true);
    isActiveTime = status == StatusItem::Waiting;
    if (status != StatusItem::Empty) {
        auto config = GameConfigManager::instance();
        const FishDataConfig* data = config ? config->FishDataConfig.get() : nullptr;
        const FishAssetsConfig* assets = config ? config->FishAssetsConfig.get() : nullptr;
        std::string sprite;
        if (data && assets) {
            if (type == "fish") {
                if (const FishData* rec = data->GetFishShopById(id)) itemRate = rec->ShopData.Rate;
                if (const FishAsset* a = assets->FindFishAssetById(id)) sprite = a->Img;
            } else if (type == "blade") {
                if (const BladeData* rec = data->GetBladeShopById(id)) itemRate = rec->ShopData.Rate;
                if (const BladeAsset* a = assets->FindBladeAssetById(id)) sprite = a->Img;
            } else if (type == "trail") {
                if (const TrailData* rec = data->GetTrailShopById(id)) itemRate = rec->ShopData.Rate;
                if (const TrailAsset* a = assets->FindTrailAssetById(id)) sprite = a->Img;
            }
        }
        if (itemImg) {
            if (!sprite.empty()) itemImg->SetSprite(sprite);
            // isTransformImg keeps the picture hidden although its sprite is set.
            itemImg->GetObject().SetActive(!isTransformImg);
        }
    }
    if (status == StatusItem::Waiting) {
        // The start date is kept per item id, so the wait goes on across sessions and does not
        // depend on the slot.
        const std::string key = "dateBeginExpire" + id;
        std::optional<engine::SystemTime> stored = engine::ParseIsoDate(PlayerPrefsHelper::GetString(key));
        if (stored) {
            dateBeginExpire = *stored;
        } else {
            // With no readable date the wait begins now, and the date is saved at once; otherwise
            // the next Init would start the wait over.
            dateBeginExpire = GetEngine().Date().UtcNow();
            PlayerPrefsHelper::SetString(key, engine::FormatIsoDateTime(dateBeginExpire));
            PlayerPrefsHelper::Save();
        }
        RefreshTimeLeft();
        if (UserDataService* users = Users()) users->Save(true);
    }
    RefreshButtons();
    // A wait that is already over also starts with this flag down. Update then finds no time left
    // and calls TurnFree, so the free button has one way of appearing.
    isUpData = false;
}

// Works out the time left from the clock, so time spent outside the game counts. A rare item begun
// 3000 s ago has 7200 - 3000 = 4200 s left.
void GUI_WaitingUnlockItem::RefreshTimeLeft() {
    UserDataService* users = Users();
    timeExprire = WaitSeconds(itemRate, users && users->userData->isPayUser);
    std::chrono::duration<double> since = GetEngine().Date().UtcNow() - dateBeginExpire;
    // A clock set back before the wait began does not lengthen it.
    timeLeft = std::clamp(timeExprire - since.count(), 0.0, timeExprire);
    if (timeText) {
        timeText->GetObject().SetActive(true);
        timeText->SetText(CountdownText(timeLeft));
    }
}

void GUI_WaitingUnlockItem::RefreshButtons() {
    UserDataService* users = Users();
    bool payer = users && users->userData->isPayUser;
    bool waiting = itemStatus == StatusItem::Waiting;
    int rate = static_cast<int>(itemRate);
    // The diamond price by rarity: 60, 20, or 10 for the rest.
    diamondRequire = itemRate == ItemRate::Legend ? 60 : itemRate == ItemRate::Rare ? 20 : 10;
    // The number of ads follows the order of ItemRate's values, so reordering that enum changes
    // the price.
    adsRequire = rate + 1;
    // Paying players are offered diamonds and the others ads, so at most one of the two buttons
    // shows. The free button stays hidden until TurnFree.
    SetShown(btnUnlockDiamond, waiting && payer);
    SetShown(btnUnlockAds, waiting && !payer);
    if (coundDiamondText) coundDiamondText->SetText(std::to_string(diamondRequire));
    if (coundAdsText) coundAdsText->SetText(std::to_string(adsRequire));
    SetShown(btnUnlockFree, false);
}

void GUI_WaitingUnlockItem::Update() {
    if (!isActiveTime) return;
    // Between calls of RefreshTimeLeft the countdown runs on frame time, without reading the clock
    // again.
    timeLeft -= GetEngine().Time().deltaTime;
    if (timeText) timeText->SetText(CountdownText(timeLeft));
    // TurnFree raises isUpData and lowers isActiveTime, so the save and the log below happen once
    // per wait.
    if (timeLeft > 0 || isUpData) return;
    TurnFree();
    if (UserDataService* users = Users()) users->Save(true);
    // The end of a wait is an ordinary moment, not a fault.
    engine::Log::Info("update list waiting");
}

void GUI_WaitingUnlockItem::ShowReceived(const std::string& id, const std::string& type) {
    // Filled as a waiting card for its picture and rarity, without starting a wait.
    itemId = id;
    itemType = type;
    itemStatus = StatusItem::Waiting;
    if (itemState) itemState->SetState(static_cast<int>(StatusItem::Waiting), true);
    std::string sprite;
    auto config = GameConfigManager::instance();
    if (config && config->FishAssetsConfig) {
        const FishAssetsConfig& assets = *config->FishAssetsConfig;
        if (type == "fish") { if (const FishAsset* a = assets.FindFishAssetById(id)) sprite = a->Img; }
        else if (type == "blade") { if (const BladeAsset* a = assets.FindBladeAssetById(id)) sprite = a->Img; }
        else if (type == "trail") { if (const TrailAsset* a = assets.FindTrailAssetById(id)) sprite = a->Img; }
    }
    if (itemImg) {
        if (!sprite.empty()) itemImg->SetSprite(sprite);
        itemImg->GetObject().SetActive(true);
    }
    // The status was set to Waiting above, so this flag is what keeps Update from counting down on
    // a received item.
    isActiveTime = false;
    SetForUnlock();
}

// Ends the wait: the paid ways out disappear and the free one opens. Raising isUpData also makes
// the diamond and ad handlers refuse, while OnClickUnlockFree starts to accept.
void GUI_WaitingUnlockItem::TurnFree() {
    isActiveTime = false;
    timeLeft = 0;
    if (timeText) timeText->SetText(CountdownText(0));
    SetShown(btnUnlockFree, true);
    SetShown(btnUnlockAds, false);
    SetShown(btnUnlockDiamond, false);
    isUpData = true;
}

void GUI_WaitingUnlockItem::OnClickUnlockByDiamond() {
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    UserDataService* users = Users();
    // Once the wait is over the item is free, so a late tap must not charge for it.
    if (!users || itemStatus != StatusItem::Waiting || isUpData) return;
    // Too few diamonds opens the diamond offer and leaves both the balance and the item alone.
    if (users->userData->DiamondBalance < diamondRequire) {
        if (auto gui = GFramework::GUI::GUIManagerBase::instance())
            gui->ShowGUI(GFramework::GUI::GUIName::GUI_DiamondPackOfferHandler);
        return;
    }
    // The price and the item go together: the item is received with the charge.
    bool received = false;
    users->Together([&] {
        received = WaitingItems::Receive(slotIndex);
        if (received) users->MinusDiamondBalance(diamondRequire);
    });
    // Nothing was charged in this case, so the card stays as it is.
    if (!received) return;
    auto analytics = AnalyticService::instance();
    // Rounding down makes this true during the first day: 0.9 days counts as 0, 1.0 does not.
    if (analytics && std::floor(users->DayUserPlayed()) == 0)
        analytics->LogEvent("d0_Unlock_waiting_item_by_diamond", ANALYTIC_MODULE::FIREBASE);
    if (analytics) analytics->LogEvent("Unlock_waiting_item_by_diamond", ANALYTIC_MODULE::FIREBASE);
    MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    Received();
}

// Each ad watched to the end counts one towards adsRequire, and the last one receives the item.
// With adsRequire = 3 the label goes to 2, then 1, and the third ad unlocks.
void GUI_WaitingUnlockItem::OnClickUnlockByAds() {
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    // watching_ blocks a second tap while an ad is still pending, so one tap leads to one ad.
    if (watching_ || itemStatus != StatusItem::Waiting || isUpData) return;
    watching_ = true;
    AdsManager::Instance()->ShowRewardVideoAds(
        "Unlock_Item_Waiting", AdsManager::RewardedDone(this, [this](bool success, const std::string&) {
            // Cleared before the result is looked at, so the player can try again after a failure
            // and go on after a counted ad.
            watching_ = false;
            if (!success) {
                AdsManager::ShowNoAdWarning();
                return;
            }
            countAds += 1;
            if (countAds < adsRequire) {
                if (coundAdsText) coundAdsText->SetText(std::to_string(adsRequire - countAds));
                return;
            }
            UserDataService* users = Users();
            auto analytics = AnalyticService::instance();
            if (analytics && users && std::floor(users->DayUserPlayed()) == 0)
                analytics->LogEvent("d0_Unlock_waiting_item_by_ads", ANALYTIC_MODULE::FIREBASE);
            if (analytics) analytics->LogEvent("Unlock_waiting_item_by_ads", ANALYTIC_MODULE::FIREBASE);
            countAds = 0;
            WaitingItems::Receive(slotIndex);
            Received();
        }));
}

void GUI_WaitingUnlockItem::OnClickUnlockFree() {
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    // Free only once the wait is over; a second tap finds the slot received.
    if (itemStatus != StatusItem::Waiting || !isUpData) return;
    if (!WaitingItems::Receive(slotIndex)) return;
    Received();
}

// Empties the card on screen. The slot itself is handled by WaitingItems::Receive, which the
// handlers call before this.
void GUI_WaitingUnlockItem::Received() {
    itemStatus = StatusItem::Empty;
    isActiveTime = false;
    if (itemState) itemState->SetState(static_cast<int>(StatusItem::Empty), true);
    if (timeText) timeText->GetObject().SetActive(false);
    if (itemImg) itemImg->GetObject().SetActive(false);
    SetShown(btnUnlockFree, false);
    SetShown(btnUnlockAds, false);
    SetShown(btnUnlockDiamond, false);
}

// Selects the card's item as the player's fish, blade or trail, and marks the card as chosen.
void GUI_WaitingUnlockItem::OnClickEquip() {
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    UserDataService* users = Users();
    if (!users) return;
    isChecked = true;
    SetShown(btnChecked, true);
    SetShown(btnEquip, false);
    if (itemType == "fish") users->SelectFish(itemId);
    else if (itemType == "blade") users->SelectBlade(itemId);
    else if (itemType == "trail") users->SelectTrail(itemId);
    if (auto gui = GFramework::GUI::GUIManagerBase::instance())
        if (auto* popup = gui->GetGUI<PopupReceiveItemWaiting>(GFramework::GUI::GUIName::GUI_PopupReceiveItemWaitingHandler)) {
            // The popup is told which card was chosen before ResetButton runs, so the reset can
            // take the new choice into account.
            popup->itemCheckNow = this;
            popup->ResetButton();
        }
    users->Save(true);
}

// The look of a received item: no time and no way to unlock, just the equip button, with the
// chosen mark cleared.
void GUI_WaitingUnlockItem::SetForUnlock() {
    if (timeText) timeText->GetObject().SetActive(false);
    SetShown(btnUnlockDiamond, false);
    SetShown(btnUnlockAds, false);
    SetShown(btnUnlockFree, false);
    SetShown(btnChecked, false);
    SetShown(btnEquip, true);
    isChecked = false;
}
