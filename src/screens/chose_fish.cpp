/*
 * Binds the home screen's view and decides, from the saved document and the running events, which
 * of its buttons stand at each showing. Show starts with RefreshScreen, which copies the config
 * lists and the saved selection into the members, then applies the pay-user and new-day rules and
 * hides buttons without a destination last. While the screen is up, Update follows the network
 * state, and a shop message on the bus redoes the unlock hints and the fish. Hide ends that
 * subscription, and the next refresh makes a new one.
 */
#include "screens/chose_fish.h"

#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "data/xmas_season.h"
#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "engine/core/shown.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/names/map_name.h"
#include "framework/names/player_pref_keys.h"
#include "framework/names/sound_name.h"
#include "framework/utils/utils.h"
#include "offers/event_manager.h"
#include "platform/reachability.h"
#include "platform/services.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "screens/notification_icon.h"
#include "screens/midautumn/event_doors.h"
#include "screens/waiting_items/waiting_items.h"

#include <algorithm>
#include <cmath>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

// The pointer is borrowed from the service, so the methods here fetch it anew on each call instead
// of storing it. Null when there is no service or no document yet.
const UserData* Document() {
    auto service = UserDataService::instance();
    return service && service->userData ? service->userData.get() : nullptr;
}

// Fills an empty id from the saved field that the member pointer names. Once filled, the id no
// longer follows the save until a writer assigns it; without a document it stays empty and the
// next read tries again.
std::string& FilledFromSelection(std::string& id, std::string UserData::*selected) {
    if (id.empty())
        if (const UserData* data = Document()) id = data->*selected;
    return id;
}

void SetGroupAlpha(const engine::Ref<engine::Object>& element, float alpha) {
    if (!element) return;
    // An element without a CanvasGroup is left as it is.
    if (auto* group = element->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

bool Owns(const UserData& data, const char* productId) {
    // Compares whole ids by content, so "com.velmor.welcomenewbie" does not match an owned
    // "com.velmor.welcomenewbiediscount".
    return std::find(data.listIAPPurchared.begin(), data.listIAPPurchared.end(), productId) != data.listIAPPurchared.end();
}

}  // namespace

std::string& ChoseFish::LastSelectFishAssetID() {
    // One value for the whole program, kept from one showing of the screen to the next, and handed
    // out by reference so writers change it directly.
    static std::string id;
    return FilledFromSelection(id, &UserData::FishIdSelected);
}

std::string& ChoseFish::LastSelectBladeAssetID() {
    static std::string id;
    return FilledFromSelection(id, &UserData::BladeIdSelected);
}

std::string& ChoseFish::LastSelectTrailAssetID() {
    static std::string id;
    return FilledFromSelection(id, &UserData::TrailIdSelected);
}

// Ties the view's element and action names to members and methods. The names are plain strings, so
// the compiler does not notice when a rename on one side leaves the other behind.
void ChoseFish::Bind(engine::Binder& bind) {
    bind.Field("btnPlay", btnPlay).Field("btnPlayGroup", btnPlayGroup).Field("btnPlayTrySkin", btnPlayTrySkin);
    bind.Field("FishRender", FishRender).Field("tagGroup", tagGroup).Field("tagRare", tagRare).Field("tagLegend", tagLegend);
    bind.Field("fishNoti", fishNoti).Field("bladeNoti", bladeNoti);
    bind.Field("fishCanUnlock", fishCanUnlock).Field("bladeCanUnlock", bladeCanUnlock).Field("NativeAdGo", NativeAdGo);
    bind.Field("YourNameInput", YourNameInput).Field("txtRank", txtRank);
    bind.Field("MapButton", MapButton).Field("LeagueButton", LeagueButton).Field("PlayOnlineGO", PlayOnlineGO);
    bind.Field("btnSetting", btnSetting).Field("topRightFunction", topRightFunction);
    bind.Field("iap_NoAds", iap_NoAds).Field("iapShopIcon", iapShopIcon);
    bind.Field("NewbieButtonEffect", NewbieButtonEffect).Field("MegaButton", MegaButton).Field("xmasIcon", xmasIcon);
    bind.Field("vurozurazBannerButton", vurozurazBannerButton).Field("reviveButton", reviveButton);
    bind.Field("btnReceiveItemWaiting", btnReceiveItemWaiting).Field("textItemNotReady", textItemNotReady);
    bind.Field("TxtX2HeadExpire", TxtX2HeadExpire).Field("noInternetGo", noInternetGo).Field("PopupUnlock", PopupUnlock);
    bind.Field("btnShopFish", btnShopFish).Field("btnShopBlade", btnShopBlade).Field("btnShop", btnShop);
    bind.Field("btnCoinPlus", btnCoinPlus).Field("btnDiamondPlus", btnDiamondPlus);
    bind.Field("ChristmasButton", ChristmasButton).Field("MidAutumnButton", MidAutumnButton);
    bind.Field("HelloChristmasButton", HelloChristmasButton).Field("NewbieDiscountButton", NewbieDiscountButton);
    bind.Field("btnNextSkin", btnNextSkin).Field("btnPreSkin", btnPreSkin);
    bind.Optional("btnLogin", btnLogin);
    bind.Field("FishModel", FishModel);

    bind.Action("OnPlayClicked", &ChoseFish::OnPlayClicked);
    bind.Action("OnClickPlayTrySkin", &ChoseFish::OnClickPlayTrySkin);
    bind.Action("OnClickNextSkin", &ChoseFish::OnClickNextSkin);
    bind.Action("OnClickPreSkin", &ChoseFish::OnClickPreSkin);
    // Each shop button carries its tab: fish, blade, packs.
    bind.Action("OnClickOpenShopFish", &ChoseFish::OnClickOpenShopFish);
    bind.Action("OnClickOpenShopBlade", &ChoseFish::OnClickOpenShopBlade);
    bind.Action("OnClickOpenShopPacks", &ChoseFish::OnClickOpenShopPacks);
    bind.Action("OnMapOceanClicked", &ChoseFish::OnMapOceanClicked);
    bind.Action("OnNewbiePackClicked", &ChoseFish::OnNewbiePackClicked);
    bind.Action("OnNewbieDiscountPackClicked", &ChoseFish::OnNewbieDiscountPackClicked);
    bind.Action("OnClickShowPopUpItem", &ChoseFish::OnClickShowPopUpItem);
    bind.Action("OnClickSetting", &ChoseFish::OnClickSetting);
    bind.Action("OnClickLeaderboard", &ChoseFish::OnClickLeaderboard);
    bind.Action("OnClickChristmas", &ChoseFish::OnClickChristmas);
    bind.Action("OnClickMidAutumnBanner", &ChoseFish::OnClickMidAutumnBanner);
    bind.Action("OnclickHelloChrismasDiscount", &ChoseFish::OnclickHelloChrismasDiscount);
    bind.Action("OnClickMegaBtn", &ChoseFish::OnClickMegaBtn);
    bind.Action("OnClickCoinPlus", &ChoseFish::OnClickCoinPlus);
    bind.Action("OnClickDiamondPlus", &ChoseFish::OnClickDiamondPlus);
    bind.Action("OnClickReviveCharmIcon", &ChoseFish::OnClickReviveCharmIcon);
    bind.Action("OnClickXmasIcon", &ChoseFish::OnClickXmasIcon);
    bind.Action("OnClickVurozurazBanner", &ChoseFish::OnClickVurozurazBanner);
    bind.Action("OnClickNoAds", &ChoseFish::OnClickNoAds);
    bind.Action("OnClickEditFishName", &ChoseFish::OnClickEditFishName);
    bind.Action("OnFishNameFisnishEdit", &ChoseFish::OnFishNameFisnishEdit);
}

bool ChoseFish::Show(const GUIParams& parameters) {
    AudioController::Instance()->PlayBgMusic(SoundName::BgMusic);
    // Comes before the rules below, which adjust buttons on top of the state it sets.
    RefreshScreen();
    QueueRelicChooser();
    ApplyPayUserCheck();
    ApplyNewDayRule();
    // RefreshScreen has already done this once, but ApplyNewDayRule may since have shown
    // MegaButton, so the hiding must run again after it.
    HideUnbuiltDestinations();
    return GUIBase::Show(parameters);
}

void ChoseFish::Hide(const GUIParams& parameters) {
    if (auto bus = MessageBus::GetInstance(false); bus && shopItemSubscription_)
        bus->Unsubscribe(MessageBusType::RequestUpdateShopItem, shopItemSubscription_);
    // Zero marks the screen as unsubscribed, which lets the next RefreshScreen subscribe again.
    shopItemSubscription_ = 0;
    GUIBase::Hide(parameters);
}

void ChoseFish::OnBackKeyAndroid() {
    GUIBase::OnBackKeyAndroid();
    // This is the home screen, so the back key brings up the quit dialog here.
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_QuitGameHandler);
}

void ChoseFish::Update() {
    GUIBase::Update();
    // Counts as online while no platform services are set, so the notice stays hidden until there
    // is something to ask.
    bool offline = platform::Services::HasCurrent() && !platform::Services::Current().Reachability().IsReachable();
    // Runs every frame, so SetActive is called only when the state really changes.
    if (noInternetGo && noInternetGo->ActiveSelf() != offline) noInternetGo->SetActive(offline);
}

// Brings the whole screen in line with the save, the config and the events. It can run again while
// the screen is up, so each step must bear repeating.
void ChoseFish::RefreshScreen() {
    auto service = UserDataService::instance();
    const UserData* data = Document();
    // ShowRank and ApplyNoAdsRule read the document without a check of their own and rely on this
    // return.
    if (!data) return;
    if (auto config = GameConfigManager::instance()) {
        // The lists are copied into the members; without a config manager the ones from the last
        // refresh stay.
        fishDataList = config->FishDataConfig->FishDatas;
        bladeDataList = config->FishDataConfig->BladeDatas;
        trailDataList = config->FishDataConfig->TrailDatas;
    }
    SetGroupAlpha(btnPlayGroup, 1);
    SetGroupAlpha(btnPlayTrySkin, 1);
    // The carousel's position and list are reset together, before RefreshFishRender runs below, so
    // the index never points into an old list.
    fishIndex = 0;
    bladeId = data->BladeIdSelected;
    service->isUseTrySkin = false;
    listFishIdTrySkin.clear();

    SetShown(MapButton, data->IsActiveMapOcean);
    SetGroupAlpha(MapButton, 1);
    SetShown(btnPlay, true);
    SetShown(LeagueButton, service->GetMapIdSelected() == MapName::endless);
    if (YourNameInput) YourNameInput->SetText(data->PlayerName);
    SetShown(PopupUnlock, false);
    auto coordinator = GameService::instance();
    // Online play needs the atlantic map passed, the remote switch on and a match service that is
    // ready. The coordinator is tested before its config is read, so this order must stay.
    SetShown(PlayOnlineGO, service->IsMapPassProgression(MapName::atlantic) && coordinator &&
                               coordinator->FirebaseRemoteConfig.AB_PvP2 && GameService::OnlineMatchReady());

    RefreshFishRender();
    AudioController::Instance()->PlayBgMusic(SoundName::BgMusic);
    ShowRank();
    SetShown(btnSetting, true);
    SetShown(topRightFunction, true);
    CheckItemCanUnlock();
    RefreshListNotifyUnlocked();

    // Owning the offer hides the banner whatever the flag says. When the offer is neither flagged
    // nor owned, the button keeps the state it had.
    if (data->isShowPopupVurozurazOffer && !service->CheckPackagePurchared("com.velmor.vurozurazofferdiscount"))
        SetShown(vurozurazBannerButton, true);
    else if (service->CheckPackagePurchared("com.velmor.vurozurazofferdiscount"))
        SetShown(vurozurazBannerButton, false);

    // A repeated refresh finds the id already set and does not subscribe twice, which would run
    // OnUpdateShopItem twice per message.
    if (auto bus = MessageBus::instance(); bus && !shopItemSubscription_)
        shopItemSubscription_ = bus->Subscribe(MessageBusType::RequestUpdateShopItem, this, &ChoseFish::OnUpdateShopItem);

    ApplyNoAdsRule();
    // The seasonal events' doors stand while their events run.
    SetShown(MidAutumnButton, EventDoors::MidAutumnOn());
    SetShown(ChristmasButton, EventDoors::ChristmasTrackOn());
    // Unlike the Christmas button above, this one also goes away once its offer is bought, even
    // while the track is on.
    SetShown(HelloChristmasButton,
             EventDoors::ChristmasTrackOn() && !service->CheckPackagePurchared("com.velmor.discounthellochristmas"));
    isHaveItemReceive = WaitingItems::HasItemToReceive();
    // Items still waiting keep the button up after the event has ended, so they can be collected.
    SetShown(btnReceiveItemWaiting, isHaveItemReceive || EventDoors::WaitingItemsOn());
    // Last, because the steps above may have shown buttons whose view this build does not have.
    HideUnbuiltDestinations();
}

void ChoseFish::ShowRank() {
    const UserData* data = Document();
    // The saved index counts from zero while the label counts from one: index 0 shows 1, index 4
    // shows 5.
    if (txtRank) txtRank->SetText(engine::Localization::Substitute("{0}", {std::to_string(data->CurrentIndexProgression + 1)}));
}

void ChoseFish::ApplyNoAdsRule() {
    const UserData* data = Document();
    if (data->IsNoAds) {
        SetShown(iap_NoAds, false);
        // The bonus popup is offered only while its pref is 0 and none of the three packs is
        // owned. The pref is only read here, not written.
        if (PlayerPrefsHelper::GetInt(PlayerPrefKeys::ShowNoAdsBonus, 0) == 0 && !Owns(*data, "com.velmor.megapack") &&
            !Owns(*data, "com.velmor.welcomenewbie") && !Owns(*data, "com.velmor.welcomenewbiediscount"))
            if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_IAPNoAdsBonusHandler);
    }
    // Stands outside the block above, since the shop icon depends on its own unlock and not on the
    // ads purchase.
    SetShown(iapShopIcon, data->IsUnlockIAP);
}

// A partial refresh: the item lists and bladeId stay as the last RefreshScreen left them, which is
// what makes a newly equipped blade wait for the next showing.
void ChoseFish::OnUpdateShopItem(const Message&) {
    CheckItemCanUnlock();
    RefreshListNotifyUnlocked();
    RefreshFishRender();
}

void ChoseFish::ApplyNewDayRule() {
    auto service = UserDataService::instance();
    const UserData* data = Document();
    if (!data) return;
    // Only owners of this pack go through the block; for everyone else MegaButton and its effect
    // keep their state.
    if (service->CheckPackagePurchared("com.velmor.welcomenewbiediscount")) {
        SetShown(MegaButton, false);
        auto coordinator = GameService::Instance();
        if (coordinator->IsNewDay()) {
            // Sets the next whole day after the present one: 3.6 gives 4, and exactly 3.0 gives 4
            // as well. It is saved at once, so a restart on the same day still finds it.
            service->SetNextNewDay(std::floor(service->DayUserPlayed()) + 1);
            service->Save(false);
        }
        SetShown(NewbieButtonEffect, false);
        // Overrides the hiding at the top of the block, so the coordinator's answer decides what
        // the player sees.
        SetShown(MegaButton, coordinator->IsCanShowMegaButton());
    }
    // The Christmas pass's icon once it has a level, while its season is on (the
    // hello-Christmas offer's door follows the Christmas track's season, above).
    const bool christmas = xmas_season::IsOn(GameService::Instance()->FirebaseRemoteConfig, Utils::GetDateTimeUtcNow());
    auto gui = GUIManagerBase::instance();
    // All parts must hold: the season, a level above 0, and a handler for the event's view. At
    // level 0 the icon stays hidden even in season.
    SetShown(xmasIcon, christmas && data->xmas.curLevel > 0 && gui && gui->Handler(GUIName::GUI_XmasEventHandler));
}

void ChoseFish::SetShown(const engine::Ref<engine::Object>& element, bool shown) {
    // The engine:: prefix is needed: without it the name finds this method again and the call
    // never ends.
    engine::SetShown(element, shown);
}
