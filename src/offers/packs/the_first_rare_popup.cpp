/*
 * Shows the pack with its price and carries a Buy over to the shop. Buy sets isBuying_, runs and
 * resets the base class's actions, opens the shop, which hides this popup, and then starts the
 * purchase. The answer arrives at OnSuccessPurchase or OnFailPurchase, and both clear isBuying_.
 * Close and OnClickOpenShopIAP are the other ways out; they too run their action before
 * ResetAction.
 */
#include "offers/packs/the_first_rare_popup.h"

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

void ClearShowPopup() {
    auto users = UserDataService::instance();
    if (users && users->userData) users->ClearShowPopup();
}

void HideSelf() {
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_TheFirstRarePopupHandler);
}

}  // namespace

void TheFirstRarePopup::Bind(engine::Binder& bind) {
    BindLook(bind);
    bind.Field("btnBuy", btnBuy).Optional("PriceText", PriceText);
    bind.Action("OnClickClose", &TheFirstRarePopup::OnClickClose);
    bind.Action("OnClickBtnBuy", &TheFirstRarePopup::OnClickBtnBuy);
}

bool TheFirstRarePopup::Show(const GUIParams& parameters) {
    TakeRecord(data, parameters);
    // The view is kept while hidden: a Buy of an earlier showing whose purchase went
    // through left the button off.
    if (!isBuying_ && btnBuy) btnBuy->interactable = true;
    ShowPack(kPack);
    PutPrice(PriceText, kPack);
    if (auto analytics = AnalyticService::instance()) analytics->ImpressionPack(productId);
    return GUIBase::Show(parameters);
}

void TheFirstRarePopup::OnEndShowing() {
    GUIBase::OnEndShowing();
    CoverOffer();
}

void TheFirstRarePopup::OnClickClose() {
    if (!IsOpen()) return;
    ButtonSound();
    Close();
}

// The hide is asked for before the record's onClose runs. A successful Buy also ends here after a
// short delay, so its record hears onSuccess first and onClose after it.
void TheFirstRarePopup::Close() {
    HideSelf();
    ClearShowPopup();
    if (data && data->onClose) data->onClose();
    RunActionClose();
    ResetAction();
}

// The click event is sent before a shop is looked for. With the hook set, the shop gets a callback
// that brings up the home screen; without it, tab 2 falls back to OpenShopPacks.
void TheFirstRarePopup::OpenShop(int tab) {
    if (auto analytics = AnalyticService::instance()) analytics->ClickPopupPpack(productId);
    if (OfferScreens::openShop)
        OfferScreens::openShop(tab, engine::Callback<>(this, [this] { OnClickCloseShopIAP(); }));
    else if (tab == 2)
        OpenShopPacks();
    HideSelf();
}

void TheFirstRarePopup::OnClickOpenShopIAP(int ForceTabOpen) {
    RunActionOpenIAPShop();
    ClearShowPopup();
    // A negative tab, say -1, opens no shop and leaves the popup up; 0 or more goes through
    // OpenShop, which hides it.
    if (ForceTabOpen >= 0) OpenShop(ForceTabOpen);
    ResetAction();
}

void TheFirstRarePopup::OnClickCloseShopIAP() {
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_ChoseFishHandler);
}

void TheFirstRarePopup::OnClickBtnBuy() {
    // Returns before anything changes: a second tap during a purchase must not open the shop or
    // run the actions again.
    if (isBuying_ || !IsOpen()) return;
    auto iap = IAPManager::instance();
    if (!iap) return;
    ButtonSound();
    isBuying_ = true;
    // The covered offer closes once for the whole Buy.
    RunActionOpenIAPShop();
    ClearShowPopup();
    OpenShop(2);
    ResetAction();
    if (btnBuy) btnBuy->interactable = false;
    // The view is only disabled while hidden, so it hears the answer itself.
    iap->BuyProductID(kPack, IAPManager::Success(this, [this](const std::string& id) { OnSuccessPurchase(id); }),
                      IAPManager::Failure(this, [this](const std::string& id, const std::string& reason) {
                          OnFailPurchase(id, reason);
                      }));
}

void TheFirstRarePopup::OnSuccessPurchase(const std::string& id) {
    // An answer for another pack is ignored, so it does not clear isBuying_ while this one is
    // pending.
    if (id != kPack) return;
    isBuying_ = false;
    if (data && data->onSuccess) data->onSuccess();
    HideSelf();
    AnnounceUnlock(id);
    GetEngine().Delayed().Call(this, 0.1, [this] { Close(); });
}

void TheFirstRarePopup::OnFailPurchase(const std::string& id, const std::string&) {
    if (id != kPack) return;
    isBuying_ = false;
    if (data && data->OnFail) data->OnFail();
    if (btnBuy) btnBuy->interactable = true;
    HideSelf();
}
