#include "offers/iap_no_ads_confirm_popup.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "offers/offer_screens.h"
#include "save/user_data_service.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

GUIManagerBase* Gui() {
    auto gui = GUIManagerBase::instance();
    return gui ? gui.Get() : nullptr;
}

UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

void Run(engine::Callback<>& action) {
    engine::Callback<> once = std::move(action);
    action.Reset();
    if (once) once();
}

}  // namespace

void IAPNoAdsConfirmPopup::Bind(engine::Binder& bind) {
    bind.Optional("txtDescripition", txtDescripition).Optional("txtValue", txtValue);
    bind.Field("PriceText", PriceText).Field("btnBuy", btnBuy);
    bind.Action("OnClickBtnBuy", &IAPNoAdsConfirmPopup::OnClickBtnBuy);
    bind.Action("OnClickClose", &IAPNoAdsConfirmPopup::OnClickClose);
}

bool IAPNoAdsConfirmPopup::Show(const GUIParams& parameters) {
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        mData = given ? std::optional<Data>(*given) : std::nullopt;
    }
    buying_ = false;
    isOpenShop = false;
    if (btnBuy) btnBuy->interactable = true;
    if (auto iap = IAPManager::instance(); iap && PriceText)
        if (std::string price = iap->GetPrice(IAPManager::NoAdsID); !price.empty()) PriceText->SetText(price);
    if (UserDataService* users = Users()) users->SetNoAdsPopupClosed(false);
    return GUIBase::Show(parameters);
}

void IAPNoAdsConfirmPopup::Update() {
    GUIBase::Update();
    // Over the result screen there is nothing beneath to bring back or close.
    if (GUIManagerBase* gui = Gui(); gui && gui->IsShowed(GUIName::GUI_EndGameV2Handler)) ResetAction();
}

void IAPNoAdsConfirmPopup::OnClickBtnBuy() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    auto iap = IAPManager::instance();
    if (buying_ || !iap) return;
    buying_ = true;
    if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    if (btnBuy) btnBuy->interactable = false;
    iap->BuyProductID(IAPManager::NoAdsID, IAPManager::Success(this, [this](const std::string& id) { OnSuccessPurchase(id); }),
                      IAPManager::Failure(this, [this](const std::string& id, const std::string& reason) {
                          OnFailPurchase(id, reason);
                      }));
}

void IAPNoAdsConfirmPopup::OnSuccessPurchase(const std::string& packId) {
    buying_ = false;
    if (packId != IAPManager::NoAdsID) return;
    if (mData && mData->onSuccess) mData->onSuccess();
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
    GetEngine().Delayed().Call(this, 0.1, [this] { OnClickClose(); });
    AnalyticService::Instance()->BuyPack_(IAPManager::NoAdsID);
    isOpenShop = true;
}

void IAPNoAdsConfirmPopup::OnFailPurchase(const std::string& packId, const std::string&) {
    buying_ = false;
    if (packId != IAPManager::NoAdsID) return;
    if (mData && mData->OnFail) mData->OnFail();
    if (btnBuy) btnBuy->interactable = true;
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
}

void IAPNoAdsConfirmPopup::OnClickClose() {
    // The store's sheet answers for the popup while a purchase runs.
    if (buying_) return;
    isClosePopup = true;
    if (UserDataService* users = Users()) users->SetNoAdsPopupClosed(true);
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_IAPNoAdsConfirmHandler);
    Run(ActionClose);
    ResetAction();
}

void IAPNoAdsConfirmPopup::OnClickOpenShopIAP() {
    isOpenShop = true;
    GUIManagerBase* gui = Gui();
    if (!gui) return;
    gui->HideGUI(GUIName::GUI_IAPNoAdsConfirmHandler);
    gui->HideGUI(GUIName::GUI_EndGameV2Handler);
    if (OfferScreens::openShopPacks) OfferScreens::openShopPacks();
    Run(ActionOpenIAPShop);
    ResetAction();
    AnalyticService::Instance()->ClickPopupPpack(IAPManager::NoAdsID);
}

void IAPNoAdsConfirmPopup::OnClickCloseShop() {
    GUIManagerBase* gui = Gui();
    if (!gui) return;
    gui->ShowGUI(GUIName::GUI_ChoseFishHandler);
    gui->HideGUI(GUIName::GUI_EndGameV2Handler);
    gui->HideGUI(GUIName::GUI_EndGameEndlessHandler);
}

void IAPNoAdsConfirmPopup::ResetAction() {
    ActionClose.Reset();
    ActionOpenIAPShop.Reset();
}

void IAPNoAdsConfirmPopup::OnEndHidding() {
    GUIBase::OnEndHidding();
    auto users = UserDataService::instance();
    GUIManagerBase* gui = Gui();
    // The bonus fish follows a purchase, in builds that have its popup.
    if (users && users->CheckPackagePurchared(IAPManager::NoAdsID) && gui && gui->Handler(GUIName::GUI_IAPNoAdsBonusHandler))
        gui->ShowGUI(GUIName::GUI_IAPNoAdsBonusHandler);
    AnalyticService::Instance()->ImpressionPack(IAPManager::NoAdsID);
}
