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

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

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
}

double GUI_WaitingUnlockItem::WaitSeconds(ItemRate rate, bool payUser) {
    switch (rate) {
    case ItemRate::Legend: return 21600;
    case ItemRate::Rare: return 7200;
    default: return payUser ? 1800 : 3600;
    }
}

std::string GUI_WaitingUnlockItem::CountdownText(double secondsLeft) {
    long total = std::max(0L, static_cast<long>(std::floor(secondsLeft)));
    return fmt::format("{0:02}H:{1:02}M:{2:02}S", total / 3600, total % 3600 / 60, total % 60);
}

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
            itemImg->GetObject().SetActive(!isTransformImg);
        }
    }
    if (status == StatusItem::Waiting) {
        const std::string key = "dateBeginExpire" + id;
        std::optional<engine::SystemTime> stored = engine::ParseIsoDate(PlayerPrefsHelper::GetString(key));
        if (stored) {
            dateBeginExpire = *stored;
        } else {
            dateBeginExpire = GetEngine().Date().UtcNow();
            PlayerPrefsHelper::SetString(key, engine::FormatIsoDateTime(dateBeginExpire));
            PlayerPrefsHelper::Save();
        }
        RefreshTimeLeft();
        if (UserDataService* users = Users()) users->Save(true);
    }
    RefreshButtons();
    isUpData = false;
}

void GUI_WaitingUnlockItem::RefreshTimeLeft() {
    UserDataService* users = Users();
    timeExprire = WaitSeconds(itemRate, users && users->userData->isPayUser);
    std::chrono::duration<double> since = GetEngine().Date().UtcNow() - dateBeginExpire;
    timeLeft = std::max(0.0, timeExprire - since.count());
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
    diamondRequire = itemRate == ItemRate::Legend ? 60 : itemRate == ItemRate::Rare ? 20 : 10;
    adsRequire = rate + 1;
    SetShown(btnUnlockDiamond, waiting && payer);
    SetShown(btnUnlockAds, waiting && !payer);
    if (coundDiamondText) coundDiamondText->SetText(std::to_string(diamondRequire));
    if (coundAdsText) coundAdsText->SetText(std::to_string(adsRequire));
    SetShown(btnUnlockFree, false);
}

void GUI_WaitingUnlockItem::Update() {
    if (!isActiveTime) return;
    timeLeft -= GetEngine().Time().deltaTime;
    if (timeText) timeText->SetText(CountdownText(timeLeft));
    if (timeLeft > 0 || isUpData) return;
    isActiveTime = false;
    SetShown(btnUnlockFree, true);
    SetShown(btnUnlockAds, false);
    SetShown(btnUnlockDiamond, false);
    isUpData = true;
    if (UserDataService* users = Users()) users->Save(true);
    engine::Log::Error("update list waiting");
}

void GUI_WaitingUnlockItem::SetForUnlock() {
    if (timeText) timeText->GetObject().SetActive(false);
    SetShown(btnUnlockDiamond, false);
    SetShown(btnUnlockAds, false);
    SetShown(btnUnlockFree, false);
    SetShown(btnChecked, false);
    SetShown(btnEquip, true);
    isChecked = false;
}
