/*
 * Runs the offer that sells the no-ads pack, from showing its price to closing itself after the
 * purchase, and the popup that then hands over the bonus fish. The shared offer logic sits in a
 * base class, and the concrete popup supplies its view id, its reported pack and the opener's
 * callbacks. A purchase goes through IAPManager, whose answer on a later frame ends the wait and,
 * on success, schedules the close. When the hiding ends, the saved purchase record decides whether
 * the bonus popup follows. Two flags order all this: one blocks closing while a purchase runs, the
 * other stops the per-frame work once the popup is leaving.
 */
#include "offers/iap_no_ads_confirm_popup.h"

#include "app/game_service.h"
#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_lookup.h"
#include "data/game_shop_config.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_handler_base.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/names/player_pref_keys.h"
#include "offers/iap_manager.h"
#include "offers/offer_screens.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "services/analytics/analytic_service.h"

#include <algorithm>
#include <cctype>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

// Null when no GUI manager exists, so callers test the result before they use it.
GUIManagerBase* Gui() {
    auto gui = GUIManagerBase::instance();
    return gui ? gui.Get() : nullptr;
}

// Also null while the saved document isn't loaded, so a non-null result means userData can be
// read.
UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

// Empties the slot before calling, so an action that leads back here finds nothing to run a second
// time. An empty action does nothing.
void Run(engine::Callback<>& action) {
    engine::Callback<> once = std::move(action);
    action.Reset();
    if (once) once();
}

void ButtonSound() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
}

}  // namespace

void NoAdsOfferPopup::Bind(engine::Binder& bind) {
    bind.Optional("txtDescripition", txtDescripition).Optional("txtValue", txtValue);
    bind.Field("PriceText", PriceText).Field("btnBuy", btnBuy);
    bind.Action("OnClickBtnBuy", &NoAdsOfferPopup::OnClickBtnBuy);
    bind.Action("OnClickClose", &NoAdsOfferPopup::OnClickClose);
    bind.Action("OnClickOpenShopIAP", &NoAdsOfferPopup::OnClickOpenShopIAP);
    bind.Action("OnClickCloseShop", &NoAdsOfferPopup::OnClickCloseShop);
}

// Clears what the last showing left behind, since the same popup can be shown again: a successful
// purchase leaves the buy button disabled and leaving_ set, and both are put right here. When no
// price is known the label keeps its authored text.
bool NoAdsOfferPopup::Show(const GUIParams& parameters) {
    TakeData(parameters);
    BeforeShow();
    buying_ = false;
    leaving_ = false;
    isOpenShop = false;
    if (btnBuy) btnBuy->interactable = true;
    if (auto iap = IAPManager::instance(); iap && PriceText)
        if (std::string price = iap->GetPrice(IAPManager::NoAdsID); !price.empty()) PriceText->SetText(price);
    // Marks the popup as open in the user data; OnClickClose sets the same mark back to true.
    if (UserDataService* users = Users()) users->SetNoAdsPopupClosed(false);
    return GUIBase::Show(parameters);
}

void NoAdsOfferPopup::Update() {
    GUIBase::Update();
    GUIManagerBase* gui = Gui();
    // The leaving_ test matters after a close: ActionClose has just brought the map back, and
    // without the test the next frame would hide it again.
    if (leaving_ || !gui || !gui->IsShowed(GUIName::GUI_EndGameV2Handler)) return;
    // Over the result screen there is nothing beneath to bring back or close, but
    // an ocean map open over it steps aside while the offer shows.
    ResetAction();
    if (!gui->IsShowed(GUIName::GUI_MapOceanHandler)) return;
    auto* ocean = gui->Handler(GUIName::GUI_MapOceanHandler);
    if (!ocean || !ocean->guiObject) return;
    engine::Ref<engine::Object> map = ocean->guiObject;
    // The map is switched off only if it is active, but the close action is set again on each
    // pass, because ResetAction above has just emptied it.
    if (map->ActiveSelf()) map->SetActive(false);
    // The captured reference is tested again when the action runs, as the map may be gone by then.
    ActionClose = engine::Callback<>(this, [map] {
        if (map) map->SetActive(true);
    });
}

// Starts one purchase at a time. Without a pack manager nothing changes: no spinner appears and
// the button stays usable.
void NoAdsOfferPopup::OnClickBtnBuy() {
    ButtonSound();
    auto iap = IAPManager::instance();
    if (buying_ || !iap) return;
    BeforeBuy();
    // Set before the request goes out, so a second tap or the back key is ignored until one of the
    // two callbacks clears it.
    buying_ = true;
    if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    if (btnBuy) btnBuy->interactable = false;
    iap->BuyProductID(IAPManager::NoAdsID, IAPManager::Success(this, [this](const std::string& id) { OnSuccessPurchase(id); }),
                      IAPManager::Failure(this, [this](const std::string& id, const std::string& reason) {
                          OnFailPurchase(id, reason);
                      }));
}

// The grant has already run when this is called, so the opener's onSuccess can refresh its screen
// from the new state.
void NoAdsOfferPopup::OnSuccessPurchase(const std::string& packId) {
    if (packId != IAPManager::NoAdsID) return;
    // Must be cleared before the delayed close below, because OnClickClose returns at once while
    // buying_ is set.
    buying_ = false;
    if (const Callbacks* record = Record(); record && record->onSuccess) record->onSuccess();
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
    GetEngine().Delayed().Call(this, 0.1, [this] { OnClickClose(); });
    AnalyticService::Instance()->BuyPack_(ReportedPack());
    isOpenShop = true;
}

// Keeps the popup open and makes the button usable again, so the player can retry. The reason is
// not used here; IAPManager has already logged it for a store answer.
void NoAdsOfferPopup::OnFailPurchase(const std::string& packId, const std::string&) {
    if (packId != IAPManager::NoAdsID) return;
    buying_ = false;
    if (const Callbacks* record = Record(); record && record->OnFail) record->OnFail();
    if (btnBuy) btnBuy->interactable = true;
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
}

void NoAdsOfferPopup::HideSelf() {
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(ViewId());
}

void NoAdsOfferPopup::OnClickClose() {
    // The store's sheet answers for the popup while a purchase runs.
    if (buying_) return;
    isClosePopup = true;
    // Set before the map is restored through ActionClose, so that Update no longer touches it.
    leaving_ = true;
    if (UserDataService* users = Users()) users->SetNoAdsPopupClosed(true);
    HideSelf();
    Run(ActionClose);
    // Drops the shop action as well: only one of the two ways out applies to a showing.
    ResetAction();
}

// Leaves for the shop instead of closing: the popup and the result screen are hidden, the shop
// packs open, and the opener's shop action runs. ActionClose is dropped without running, so what
// the popup covered does not come back over the shop.
void NoAdsOfferPopup::OnClickOpenShopIAP() {
    if (buying_) return;
    ButtonSound();
    isOpenShop = true;
    GUIManagerBase* gui = Gui();
    if (!gui) return;
    leaving_ = true;
    HideSelf();
    gui->HideGUI(GUIName::GUI_EndGameV2Handler);
    if (OfferScreens::openShopPacks) OfferScreens::openShopPacks();
    Run(ActionOpenIAPShop);
    ResetAction();
    // Reported only for the offer with this view id; other popups built on the base class stay
    // silent here.
    if (ViewId() == GUIName::GUI_IAPNoAdsConfirmHandler) AnalyticService::Instance()->ClickPopupPpack(IAPManager::NoAdsID);
}

void NoAdsOfferPopup::OnClickCloseShop() {
    GUIManagerBase* gui = Gui();
    if (!gui) return;
    gui->ShowGUI(GUIName::GUI_ChoseFishHandler);
    gui->HideGUI(GUIName::GUI_EndGameV2Handler);
    gui->HideGUI(GUIName::GUI_EndGameEndlessHandler);
}

void NoAdsOfferPopup::ResetAction() {
    ActionClose.Reset();
    ActionOpenIAPShop.Reset();
}

// Asks the saved purchase record rather than a flag of this popup, so the bonus follows any hiding
// once the pack is owned. The impression is reported at this point too, whether or not the player
// bought.
void NoAdsOfferPopup::OnEndHidding() {
    GUIBase::OnEndHidding();
    GUIManagerBase* gui = Gui();
    UserDataService* users = Users();
    if (users && users->CheckPackagePurchared(IAPManager::NoAdsID) && gui) gui->ShowGUI(GUIName::GUI_IAPNoAdsBonusHandler);
    AnalyticService::Instance()->ImpressionPack(ReportedPack());
}

// The offer of the no-ads buttons.

int IAPNoAdsConfirmPopup::ViewId() const { return GUIName::GUI_IAPNoAdsConfirmHandler; }
const char* IAPNoAdsConfirmPopup::ReportedPack() const { return IAPManager::NoAdsID; }
// No parameters keep the data of the previous showing, while parameters without a Data entry clear
// it. Record then returns null and the purchase callbacks are skipped.
void IAPNoAdsConfirmPopup::TakeData(const GUIParams& parameters) {
    if (parameters.empty()) return;
    const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
    mData = given ? std::optional<Data>(*given) : std::nullopt;
}

// The bonus fish.

void IAPNoAdsBonusPopup::Bind(engine::Binder& bind) {
    bind.Field("imgFishBonus", imgFishBonus).Optional("txtFishName", txtFishName);
    bind.Action("OnClickEquip", &IAPNoAdsBonusPopup::OnClickEquip);
    bind.Action("OnClickClose", &IAPNoAdsBonusPopup::OnClickClose);
}

// Offers the first fish of the pack's record. Without a record or a fish the base Show still runs
// before the hide is requested, and the shown mark is not written.
bool IAPNoAdsBonusPopup::Show(const GUIParams& parameters) {
    GameConfigManager* config = FindGameConfig();
    const PackageIAP* row =
        config && config->GameShopConfig ? config->GameShopConfig->GetPackageIAP(IAPManager::NoAdsID) : nullptr;
    if (!row || row->ListFishIDItem.empty()) {
        engine::Log::Error("Call Hide here");
        bool shown = GUIBase::Show(parameters);
        if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_IAPNoAdsBonusHandler);
        return shown;
    }
    PlayerPrefsHelper::SetInt(PlayerPrefKeys::ShowNoAdsBonus, 1);
    PlayerPrefsHelper::Save();
    fishID = row->ListFishIDItem.front();
    fishIndex = 0;
    if (config->FishDataConfig) {
        const auto& fish = config->FishDataConfig->FishDatas;
        // The index is the fish's position in the table, as fishAssetIndex expects when it is
        // equipped: the third row gives 2. An id that isn't found leaves 0.
        auto at = std::find_if(fish.begin(), fish.end(), [&](const FishData& f) { return f.Id == fishID; });
        if (at != fish.end()) fishIndex = static_cast<int>(at - fish.begin());
    }
    if (config->FishAssetsConfig)
        if (const FishAsset* asset = config->FishAssetsConfig->FindFishAssetById(fishID); asset && imgFishBonus)
            imgFishBonus->SetSprite(asset->Icon);
    if (txtFishName) {
        std::string id = fishID;
        // The name keys use lower-case ids, so "Koi" would give ID_FISH_NAME_koi. The unsigned
        // char parameter matters, as tolower is undefined for negative values other than EOF.
        std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        txtFishName->SetKey("ID_FISH_NAME_" + id);
    }
    return GUIBase::Show(parameters);
}

// Selects the fish and its table index together so that the two agree. The shop refresh and the
// hide happen even when there was nothing to select.
void IAPNoAdsBonusPopup::OnClickEquip() {
    ButtonSound();
    if (UserDataService* users = Users(); users && !fishID.empty()) {
        users->SelectFish(fishID);
        UserDataService::fishAssetIndex = fishIndex;
        // The home screen shows it next.
        if (OfferScreens::showOnHome) OfferScreens::showOnHome("fish", fishID);
    }
    MessageBus::Annouce(Message(MessageBusType::RequestUpdateShopItem));
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_IAPNoAdsBonusHandler);
}

// Closing leaves the selected fish as it was and only marks the no-ads popup as closed.
void IAPNoAdsBonusPopup::OnClickClose() {
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_IAPNoAdsBonusHandler);
    if (UserDataService* users = Users()) users->SetNoAdsPopupClosed(true);
}
