/*
 * Presents one reward of the progression road and hands it out at most once per showing. Show
 * stores the Data, clears the flags and calls RefreshData, which draws the item and picks the
 * button; after a short delay CallbackFinishAnim reveals the texts and fills in prices. The claim,
 * coin, diamond and video paths pass through Open, set accepted_, run UnlockItem and then call
 * ActionFinishWatchVideo. Closing calls ActionClose instead. Together granted_, accepted_,
 * videoPending_ and closing_ guard against double taps and late video answers.
 */
#include "screens/offer_progression_popup.h"

#include "app/game_service.h"
#include "app/views/message_popup.h"
#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/scene/object_templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/xml/binder.h"
#include "fish/blade.h"
#include "fish/fish_body.h"
#include "fish/fish_templates.h"
#include "framework/bus/message_bus.h"
#include "framework/components/state_switcher.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/chose_fish.h"
#include "screens/item_unlock.h"
#include "screens/legend_model.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"
#include "services/find_service.h"

#include <algorithm>
#include <cctype>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

const GameConfigManager* Tables() {
    auto config = GameConfigManager::instance();
    return config ? config.Get() : nullptr;
}

// Gives null unless the user data is there too, so callers check one pointer and may then read
// userData.
UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

// Takes unsigned char because std::tolower is undefined for negative values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void PlayBtnPress() {
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
}

}  // namespace

void OfferProgressionPopup::Bind(engine::Binder& bind) {
    bind.Field("txtUnlocked", txtUnlocked).Field("txtDescription", txtDescription).Field("imgProgress", imgProgress);
    bind.Field("btnClaim", btnClaim).Field("btnBuyDiamond", btnBuyDiamond).Field("btnBuyCoin", btnBuyCoin);
    bind.Field("btnVideo", btnVideo).Field("txtPriceDiamond", txtPriceDiamond).Field("txtPriceCoin", txtPriceCoin);
    bind.Field("vs", vs).Optional("Intro", introAnim);
    // The glitter is a world effect, so it hangs under its node as an object of its own.
    engine::Ref<engine::Object> sparkle;
    bind.Field("Sparkle", sparkle);
    if (sparkle) {
        engine::Engine& e = GetEngine();
        // If the template gives no object, particleEffect stays empty and Update skips the effect.
        if (engine::Object* o = engine::ObjectTemplates::Of(e.ContentDir()).Instantiate(e, "offerSparkle", sparkle.Get()))
            particleEffect = o->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    bind.Action("OnClickClaimCoin", &OfferProgressionPopup::OnClickClaimCoin);
    bind.Action("OnClickAdsReward", &OfferProgressionPopup::OnClickAdsReward);
    bind.Action("OnClickCoinUnlock", &OfferProgressionPopup::OnClickCoinUnlock);
    bind.Action("OnClickDiamondUnlock", &OfferProgressionPopup::OnClickDiamondUnlock);
    bind.Action("OnClickClose", &OfferProgressionPopup::OnClickClose);
    bind.Action("OnClickVideoAdsEvent", &OfferProgressionPopup::OnClickVideoAdsEvent);
}

bool OfferProgressionPopup::Show(const GUIParams& parameters) {
    // Empty parameters keep the data of the previous showing, while parameters that hold no Data
    // clear it, which RefreshData reports as an error.
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    granted_ = false;
    accepted_ = false;
    videoPending_ = false;
    closing_ = false;
    // Has to come before RefreshData: it switches the image off and clears its rotation, and
    // RefreshData turns on and tilts only what the new item needs.
    RefreshImgProgress();
    RefreshData();
    // A timer left from a previous showing would otherwise reveal this showing's texts too early.
    Stop(finishAnim_);
    finishAnim_ = Start(&OfferProgressionPopup::DelayedFinishAnim);
    // The opening clip plays again at every showing.
    if (introAnim) introAnim->Play("Open", false, true);
    return GUIBase::Show(parameters);
}

engine::Routine OfferProgressionPopup::DelayedFinishAnim() {
    // Counted in real time, so a slowed or paused game clock does not delay the texts.
    co_await engine::Wait::RealSeconds(0.3);
    CallbackFinishAnim();
}

void OfferProgressionPopup::OnBeginShowing() {
    if (txtUnlocked) txtUnlocked->GetObject().SetActive(false);
    if (txtDescription) txtDescription->GetObject().SetActive(false);
    GUIBase::OnBeginShowing();
}

void OfferProgressionPopup::Hide(const GUIParams& parameters) {
    // Keeps the delayed callback from touching the labels of a popup that has already been hidden.
    Stop(finishAnim_);
    GUIBase::Hide(parameters);
}

// Undoes what the last item left behind, such as the 30 degree tilt of a blade's picture.
void OfferProgressionPopup::RefreshImgProgress() {
    if (!imgProgress) return;
    engine::Object& o = imgProgress->GetObject();
    o.transform.localScale = {1, 1, 1};
    o.transform.localEulerAngles = {0, 0, 0};
    imgProgress->SetEnabled(false);
}

void OfferProgressionPopup::DestroyModels() {
    for (auto* model : {&fishGo, &bladeGo})
        if (engine::Object* o = model->Get()) GetEngine().Destroy(o);
    fishGo.Reset();
    bladeGo.Reset();
}

void OfferProgressionPopup::SetState(int state) {
    state_ = state;
    if (vs) vs->SetState(state, true);
}

// Covers the four ways to obtain the item. The close button is not among them, so the player can
// leave even when the data cannot be used.
void OfferProgressionPopup::SetClaimInteractable(bool on) {
    for (auto* b : {&btnClaim, &btnVideo, &btnBuyCoin, &btnBuyDiamond})
        if (*b)
            if (auto* button = (*b)->GetComponent<engine::Button>()) button->interactable = on;
}

void OfferProgressionPopup::RefreshData() {
    // Stays empty for coins, maps and unknown types. OnClickAdsReward then refuses, and UnlockItem
    // finds no shop kind to grant.
    getShopItem.reset();
    cooldownEffect = 0;
    // The last showing's legend model goes whatever this one draws: a plain
    // picture, nothing (an unknown step) or a model of its own.
    DestroyModels();
    if (!data) {
        engine::Log::Error("data is null");
        SetClaimInteractable(false);
        return;
    }
    const GameConfigManager* t = Tables();
    UserDataService* users = Users();
    if (!t || !t->FishDataConfig || !t->FishAssetsConfig) return;
    const FishDataConfig& c = *t->FishDataConfig;
    const FishAssetsConfig& a = *t->FishAssetsConfig;
    const ProgressionUserInfo& info = data->ProgressionInfo;
    const std::string& id = info.CurrentIDProgression;
    const std::string& type = info.CurrentTypeProgression;
    auto rect = imgProgress ? imgProgress->GetObject().GetComponent<engine::RectTransform>() : nullptr;
    // Shows a flat sprite at the given size. A missing asset passes an empty sprite name, and any
    // model is dropped first so that the two never overlap.
    auto picture = [&](const std::string& sprite, float w, float h) {
        DestroyModels();
        if (!imgProgress) return;
        imgProgress->SetEnabled(true);
        imgProgress->SetSprite(sprite);
        if (rect) rect->sizeDelta = {w, h};
    };
    // The tables leave a record's kind to the table it sits in.
    auto record = [&](const ShopItem& shop, ShopItemType kind) {
        getShopItem = shop;
        // The kind is written into the copy because the video placement and UnlockItem both branch
        // on it.
        getShopItem->Type = kind;
    };
    // Picks the way to obtain the item: the first step of the road (index 0) is a free claim, a
    // paying user gets a price if one is defined, and all others watch a video. At index 3, a
    // paying user with a coin price of 500 gets the Coin look and coinNeedToUnlock = 500; a user
    // who does not pay gets Video.
    auto buttons = [&](ShopItemType kind, ItemRate rate) {
        if (info.CurrentIndexProgression == 0) return SetState(Claim);
        if (users && users->userData->isPayUser) {
            if (auto price = ItemUnlock::RoadPriceForPayUser(kind, rate)) {
                if (price->state == ItemLockState::Diamond) return SetState(Diamond);
                coinNeedToUnlock = price->coinPrice;
                return SetState(Coin);
            }
        }
        SetState(Video);
    };
    std::string title;
    bool known = true;
    if (type == "fish") {
        const FishData* rec = c.GetFishShopById(id);
        const FishAsset* asset = a.FindFishAssetById(id);
        if (rec) {
            record(rec->ShopData, ShopItemType::Fish);
            // A legend item is shown as a model placed under the image's object. The image
            // component itself stays off, as RefreshImgProgress left it.
            if (rec->ShopData.Rate == ItemRate::Legend && imgProgress)
                CreateFish(imgProgress->GetObject(), id);
            else
                picture(asset ? asset->Img : "", 250, 250);
            // The key is built from the record's name in lower case, so a name "Shark" would give
            // ID_FISH_DESC_shark.
            if (txtDescription) txtDescription->SetKey("ID_FISH_DESC_" + Lower(rec->ShopData.Name));
            buttons(ShopItemType::Fish, rec->ShopData.Rate);
            if (auto analytics = AnalyticService::instance()) analytics->ShowPopUpUnlockProgression(type, id);
        }
        title = "ID_GUI_PROGESSION_FISH_UNLOCKED";
    } else if (type == "blade") {
        const BladeData* rec = c.GetBladeShopById(id);
        const BladeAsset* asset = a.FindBladeAssetById(id);
        if (rec) {
            record(rec->ShopData, ShopItemType::Blade);
            // Same choice as for fish, but only the flat picture is tilted; a model is built under
            // an unrotated parent.
            if (rec->ShopData.Rate == ItemRate::Legend && imgProgress) {
                CreateBlade(imgProgress->GetObject(), id);
            } else {
                picture(asset ? asset->Img : "", 250, 250);
                if (imgProgress) imgProgress->GetObject().transform.localEulerAngles = {0, 0, 30};
            }
            buttons(ShopItemType::Blade, rec->ShopData.Rate);
            if (auto analytics = AnalyticService::instance()) analytics->ShowPopUpUnlockProgression(type, id);
        }
        title = "ID_GUI_PROGESSION_HORN_UNLOCKED";
    } else if (type == "trail") {
        const TrailData* rec = c.GetTrailShopById(id);
        const TrailAsset* asset = a.FindTrailAssetById(id);
        if (rec) {
            record(rec->ShopData, ShopItemType::Trail);
            picture(asset ? asset->Img : "", 455, 307);
            buttons(ShopItemType::Trail, rec->ShopData.Rate);
            if (auto analytics = AnalyticService::instance()) analytics->ShowPopUpUnlockProgression(type, id);
        }
        title = "ID_GUI_PROGESSION_TRAIL_UNLOCKED";
    } else if (type == "map") {
        const MapAsset* asset = a.FindMapAssetById(id);
        // An id that the map table does not hold gets no picture, while the title and the look are
        // still set.
        if (c.GetMapById(id)) picture(asset ? asset->Img : "", 500, 500);
        // The road has already opened the map: the popup only announces it, and
        // its close button is the way on.
        SetState(NoButton);
        title = "ID_GUI_PROGESSION_MAP_UNLOCKED";
    } else if (type == "coin") {
        const CoinAsset* asset = a.FindCoinAssetById(id);
        picture(asset ? asset->Img : "", 412, 296);
        // The amount comes from the road's data rather than the asset table; 250 is shown as
        // "+250".
        if (txtDescription) txtDescription->SetText("+" + std::to_string(info.CurrentCoinProgression));
        SetState(Claim);
        title = "ID_GUI_PROGESSION_COIN_UNLOCKED";
    } else {
        // Keeps the four buttons dead for a type that UnlockItem could not grant, and leaves the
        // title empty.
        known = false;
        engine::Log::Error("Undefine type:{}", type);
    }
    // Also turns the buttons back on after an earlier showing that had no data or an unknown type.
    SetClaimInteractable(known);
    titleKey_ = title;
    if (txtUnlocked) {
        if (title.empty())
            txtUnlocked->SetText("");
        else
            txtUnlocked->SetKey(title);
    }
}

void OfferProgressionPopup::CreateFish(engine::Object& parent, const std::string& id) {
    // Clears both references, so a fish and a blade model never stand under the image together.
    DestroyModels();
    fishGo = LegendModels::BuildFish(parent, id, LegendModels::Get().offer);
}

void OfferProgressionPopup::CreateBlade(engine::Object& parent, const std::string& id) {
    DestroyModels();
    bladeGo = LegendModels::BuildBlade(parent, id, LegendModels::Get().offer);
}

// Runs once the opening delay is over. Which price to write is read from the button that is active
// in the hierarchy, so the look must have been set by RefreshData before this.
void OfferProgressionPopup::CallbackFinishAnim() {
    if (txtUnlocked) txtUnlocked->GetObject().SetActive(true);
    UserDataService* users = Users();
    if (users && users->userData->isPayUser) {
        if (btnBuyDiamond && btnBuyDiamond->ActiveInHierarchy() && txtPriceDiamond)
            txtPriceDiamond->SetArguments({std::to_string(diamondNeedToUnlock)});
        else if (btnBuyCoin && btnBuyCoin->ActiveInHierarchy() && txtPriceCoin)
            txtPriceCoin->SetArguments({std::to_string(coinNeedToUnlock)});
    }
    // RefreshData writes a description for these two types alone; for others the label would show
    // the text of an earlier item.
    bool description = data && (data->ProgressionInfo.CurrentTypeProgression == "fish" ||
                                data->ProgressionInfo.CurrentTypeProgression == "coin");
    if (txtDescription) txtDescription->GetObject().SetActive(description);
}

void OfferProgressionPopup::Update() {
    GUIBase::Update();
    // Unscaled time keeps the glitter repeating while the game clock is slowed or stopped.
    cooldownEffect += static_cast<float>(GetEngine().Time().unscaledDeltaTime);
    if (cooldownEffect < TimeIntervalEffect) return;
    // Subtracting the interval instead of setting zero carries the excess over: with an interval
    // of 2 s, a counter at 2.1 goes on from 0.1.
    cooldownEffect -= TimeIntervalEffect;
    if (particleEffect) {
        // Stopped first so that Play starts the burst afresh.
        particleEffect->Stop(true);
        particleEffect->Play();
    }
}

// The common gate of the four reward buttons: there is data, nothing has been accepted, no video
// request is pending and the popup is not closing.
bool OfferProgressionPopup::Open() const { return data && !accepted_ && !videoPending_ && !closing_; }

void OfferProgressionPopup::OnClickClaimCoin() {
    PlayBtnPress();
    if (!Open()) return;
    // Raised before UnlockItem, so a second tap fails at Open even while the popup is still on
    // screen.
    accepted_ = true;
    UnlockItem();
    // Called after UnlockItem, so the caller finds the reward already granted and the popup told
    // to hide.
    if (data && data->ActionFinishWatchVideo) data->ActionFinishWatchVideo();
}

void OfferProgressionPopup::OnClickCoinUnlock() {
    PlayBtnPress();
    if (!Open()) return;
    UserDataService* users = Users();
    if (!users) return;
    // A balance equal to the price is enough. When it is short, accepted_ stays false, so the
    // player can buy coins and tap again.
    if (users->userData->CoinBalance < coinNeedToUnlock) {
        if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_CoinPackOfferHandler);
        return;
    }
    accepted_ = true;
    // The price and the item reach the disk in one write.
    users->Together([&] {
        users->MinusCoinBalance(coinNeedToUnlock);
        UnlockItem();
    });
    // Sent after the grouped change, so listeners that read the balance see it with the price
    // taken off.
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    if (data && data->ActionFinishWatchVideo) data->ActionFinishWatchVideo();
}

// Follows the coin path with the diamond balance, the diamond pack offer and the diamond message.
void OfferProgressionPopup::OnClickDiamondUnlock() {
    PlayBtnPress();
    if (!Open()) return;
    UserDataService* users = Users();
    if (!users) return;
    if (users->userData->DiamondBalance < diamondNeedToUnlock) {
        if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_DiamondPackOfferHandler);
        return;
    }
    accepted_ = true;
    users->Together([&] {
        users->MinusDiamondBalance(diamondNeedToUnlock);
        UnlockItem();
    });
    MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    if (data && data->ActionFinishWatchVideo) data->ActionFinishWatchVideo();
}

void OfferProgressionPopup::OnClickAdsReward() {
    PlayBtnPress();
    // Only fish, blades and trails carry a shop record here, so a video cannot be asked for a coin
    // or map step.
    if (!Open() || !getShopItem) return;
    ShopItemType kind = getShopItem->Type;
    const char* placement = kind == ShopItemType::Fish    ? "Unlock_Fish"
                            : kind == ShopItemType::Blade ? "Unlock_Blade"
                            : kind == ShopItemType::Map   ? "Unknow"
                            : kind == ShopItemType::Trail ? "Unlock_Trail"
                                                          : "";
    auto ads = AdsManager::instance();
    if (!ads) return;
    // Raised before the request because the answer may arrive during the call itself, and
    // OnVideoDone has to be the one to lower it.
    videoPending_ = true;
    std::string asked = placement;
    ads->ShowRewardVideoAds(asked, AdsManager::RewardedDone(this, [this, asked](bool success, const std::string&) {
                                OnVideoDone(success, asked);
                            }));
    // If the answer has already come, the flag is down and there is nothing to release.
    if (videoPending_) Start(&OfferProgressionPopup::ReleaseVideo);
}

engine::Routine OfferProgressionPopup::ReleaseVideo() {
    // Taps of the same frame ask once; a later tap may ask again, since a video
    // closed early never answers. The grant itself happens once, whoever answers.
    co_await engine::Wait::Frames(1);
    videoPending_ = false;
}

void OfferProgressionPopup::OnVideoDone(bool success, const std::string& placement) {
    videoPending_ = false;
    // An answer can arrive after the item was granted by an earlier video or the popup was closed;
    // it must neither grant again nor show a warning.
    if (accepted_ || closing_ || !data) return;
    if (!success) {
        MessagePopup::Data warning;
        warning.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
        warning.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
        if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_MessagePopupHandler, {warning});
        // accepted_ is still false, so the player may try another video or close the popup.
        return;
    }
    UserDataService* users = Users();
    if (users && (placement == "Unlock_Fish" || placement == "Unlock_Blade")) users->IsWatchingAds(true);
    accepted_ = true;
    UnlockItem();
    if (data->ActionFinishWatchVideo) data->ActionFinishWatchVideo();
}

// Grants whatever the data describes, then hides the popup. Coins are recognised by the type
// string, the other kinds by the record that RefreshData stored. Price and repeat checks belong to
// the callers.
void OfferProgressionPopup::UnlockItem() {
    if (!data) return;
    UserDataService* users = Users();
    if (!users) return;
    const ProgressionUserInfo& info = data->ProgressionInfo;
    const std::string& id = info.CurrentIDProgression;
    auto analytics = AnalyticService::instance();
    if (info.CurrentTypeProgression == "coin") {
        // A zero or negative amount grants nothing and leaves the popup open, with granted_ still
        // false so that it can be closed.
        if (info.CurrentCoinProgression <= 0) return;
        granted_ = true;
        users->PlusCoinBalance(info.CurrentCoinProgression);
        MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    } else if (getShopItem && getShopItem->Type == ShopItemType::Fish) {
        granted_ = true;
        // Unlocking and selecting are grouped, so the new item is never stored as owned without
        // also being the selected one.
        users->Together([&] {
            users->UnlockFish(id, false);
            users->SelectFish(id);
        });
        if (analytics) analytics->LogEvent("unlock_fish_" + id, ANALYTIC_MODULE::FIREBASE);
        // The home screen's static last selection is moved along with the saved one, so the two
        // name the same fish.
        ChoseFish::LastSelectFishAssetID() = id;
        users->Save(true);
    } else if (getShopItem && getShopItem->Type == ShopItemType::Blade) {
        granted_ = true;
        users->Together([&] {
            users->UnlockBlade(id, false);
            users->SelectBlade(id);
        });
        if (analytics) analytics->LogEvent("unlock_blade_" + id, ANALYTIC_MODULE::FIREBASE);
        ChoseFish::LastSelectBladeAssetID() = id;
        users->Save(false);
    } else if (getShopItem && getShopItem->Type == ShopItemType::Trail) {
        granted_ = true;
        users->Together([&] {
            users->UnlockTrail(id, false);
            users->SelectTrail(id);
        });
        if (analytics) analytics->LogEvent("unlock_trail_" + id, ANALYTIC_MODULE::FIREBASE);
        ChoseFish::LastSelectTrailAssetID() = id;
        users->Save(false);
    } else {
        engine::Log::Error("Should not happen, type not found");
        // Returns before the hide: nothing was granted, so the popup stays and its close button
        // still works.
        return;
    }
    // A plain hide, as the road's rules ask: the popups queued behind this one are
    // not started here; they follow once the next popup is queued and closed.
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_OfferProgressionHandler);
}

void OfferProgressionPopup::OnClickClose() {
    PlayBtnPress();
    // Once the item is granted, UnlockItem has already hidden the popup, and running ActionClose
    // as well would report the showing as declined.
    if (closing_ || granted_) return;
    // Set before ActionClose, so that from here on Open refuses the reward buttons and OnVideoDone
    // ignores a late answer.
    closing_ = true;
    Stop(finishAnim_);
    if (data && data->ActionClose) data->ActionClose();
    // Unlike the plain hide in UnlockItem, this one goes through the queue, so popups waiting
    // behind can follow.
    if (auto gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_OfferProgressionHandler);
}
