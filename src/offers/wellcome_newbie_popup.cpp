/*
 * Sells one pack in one of two forms and hands the purchase over to the shop. Show takes the
 * record, picks the form and fills the prices. OnClickBuy leaves for the shop through ShowShopIAP
 * before it starts the purchase, so the view may be gone when the answer arrives. The record and
 * the form are static and outlive the view, and PackageIAP derives the pack id from that form.
 * Buying and closing both run the record's callbacks through RunOnce and then reset the action.
 */
#include "offers/wellcome_newbie_popup.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_handler_base.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "services/analytics/analytic_service.h"

#include <utility>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

template <class T> void Shown(const engine::Ref<T>& element, bool shown) {
    if (element) element->GetObject().SetActive(shown);
}

// Runs a record's callback once: it is cleared first.
template <class... A> void RunOnce(engine::Callback<A...>& callback, A... args) {
    // Moving the callback out first keeps a nested call, such as a callback that closes the popup,
    // from running it a second time. Reset leaves the record's copy empty, which a moved-from
    // value need not be.
    engine::Callback<A...> run = std::move(callback);
    callback.Reset();
    if (run) run(args...);
}

}  // namespace

void WellcomeNewbiePopup::Bind(engine::Binder& bind) {
    BindLook(bind);
    bind.Field("btnBuy", btnBuy).Field("btnDiscountBuy", btnDiscountBuy);
    bind.Optional("txtPrice", txtPrice).Optional("txtDiscountPrice", txtDiscountPrice);
    bind.Optional("txtTitle", txtTitle).Optional("txtOriginPrice", txtOriginPrice);
    bind.Optional("txttitleDiscount", txttitleDiscount);
    bind.Action("OnClickBuy", &WellcomeNewbiePopup::OnClickBuy);
    // The close button's authored action name.
    bind.Action("OnCloseClicked", &WellcomeNewbiePopup::OnCloseClick);
    bind.Action("OnCloseClick", &WellcomeNewbiePopup::OnCloseClick);
}

std::string WellcomeNewbiePopup::PackageIAP() const {
    if (productId.empty() || productDiscountId.empty()) return "unknow";
    return isDiscount ? productDiscountId : productId;
}

bool WellcomeNewbiePopup::Show(const GUIParams& parameters) {
    TakeRecord(data, parameters);
    // A view shown again must accept a new purchase, so the guard and both buttons that OnClickBuy
    // locks are released.
    isBought_ = false;
    if (btnBuy) btnBuy->interactable = true;
    if (btnDiscountBuy) btnDiscountBuy->interactable = true;
    if (data) {
        isDiscount = data->IsDiscount;
        Shown(btnBuy, !isDiscount);
        Shown(txtTitle, !isDiscount);
        Shown(btnDiscountBuy, isDiscount);
        Shown(txttitleDiscount, isDiscount);
    } else {
        Shown(btnDiscountBuy, false);
        Shown(txttitleDiscount, false);
        Shown(btnBuy, true);
        Shown(txtTitle, true);
        // The flag is static, so a former discount showing would otherwise still pick the discount
        // pack below.
        isDiscount = false;
    }
    ShowPack(PackageIAP(), isDiscount ? productId : std::string());
    if (auto analytics = AnalyticService::instance()) analytics->ImpressionPack(isDiscount ? productDiscountId : productId);
    RefreshPopup();
    return GUIBase::Show(parameters);
}

void WellcomeNewbiePopup::RefreshPopup() {
    auto iap = IAPManager::instance();
    const std::string price = iap ? iap->GetPrice(PackageIAP()) : std::string();
    const std::string full = iap ? iap->GetPrice(productId) : std::string();
    // Both labels get the same price, that of the form shown, so no label has to be chosen here.
    // An empty price leaves their text as it is.
    if (txtPrice && txtDiscountPrice && !price.empty()) {
        txtPrice->SetText(price);
        txtDiscountPrice->SetText(price);
    }
    // The full price goes here in both forms: for a pack at 4.99 discounted to 1.99, the labels
    // above read 1.99 and this one 4.99.
    if (txtOriginPrice && !price.empty() && !full.empty()) txtOriginPrice->SetText(full);
    // Only the discount form hides the offer beneath; the full form leaves it be.
    if (isDiscount) CoverOffer();
}

void WellcomeNewbiePopup::OnClickBuy() {
    // The exchange sets the flag and returns its old value, so a second tap stops here. On a
    // closed popup the test ends before the flag is touched.
    if (!IsOpen() || std::exchange(isBought_, true)) return;
    ButtonSound();
    // Taken before ShowShopIAP, whose callbacks may show the popup again and change the static
    // form.
    const std::string pack = PackageIAP();
    ShowShopIAP();
    ShowSpinner();
    if (btnBuy) btnBuy->interactable = false;
    if (btnDiscountBuy) btnDiscountBuy->interactable = false;
    auto iap = IAPManager::instance();
    if (!iap) {
        HideSpinner();
        return;
    }
    // The view is destroyed once hidden; its handler hears the answer.
    engine::Component* owner = handler ? static_cast<engine::Component*>(handler) : this;
    engine::Ref<WellcomeNewbiePopup> self(this);
    iap->BuyProductID(pack,
                      IAPManager::Success(owner,
                                          [self, pack](const std::string& id) {
                                              // The reference turns null with the view; the lines
                                              // below then do the same work with the captured
                                              // pack, because no member can be used.
                                              if (self) return self->OnPurchasedSuccess(id);
                                              if (id != pack) return;
                                              HideSpinner();
                                              AnnounceUnlock(id);
                                          }),
                      IAPManager::Failure(owner, [self, pack](const std::string& id, const std::string& reason) {
                          if (self) return self->OnPurchasedFail(id, reason);
                          // A declined purchase is a player's answer, not a fault of the game: a warning.
    engine::Log::Warn("---> fail :: {} {}", id, reason);
                          if (id == pack) HideSpinner();
                      }));
}

void WellcomeNewbiePopup::ShowShopIAP() {
    if (auto analytics = AnalyticService::instance()) analytics->ClickPopupPpack(isDiscount ? productDiscountId : productId);
    if (auto gui = GUIManagerBase::instance()) {
        // These screens go before the callbacks run and the shop opens, so what those bring up is
        // not hidden again here.
        gui->HideGUI(GUIName::GUI_WellcomeNewbiePopupHandler);
        gui->HideGUI(GUIName::GUI_EndGameEndlessHandler);
        gui->HideGUI(GUIName::GUI_EndGameV2Handler);
        gui->HideGUI(GUIName::GUI_HomeHandler);
    }
    if (data) RunOnce(data->onOpenIAPshop);
    RunActionOpenIAPShop();
    if (data) RunOnce(data->_onCloseInHome, false);
    OpenShopPacks();
    ResetAction();
}

void WellcomeNewbiePopup::OnPurchasedSuccess(const std::string& id) {
    if (id != PackageIAP()) return;
    HideSpinner();
    AnnounceUnlock(id);
}

void WellcomeNewbiePopup::OnPurchasedFail(const std::string& id, const std::string& reason) {
    // A declined purchase is a player's answer, not a fault of the game: a warning.
    engine::Log::Warn("---> fail :: {} {}", id, reason);
    if (id == PackageIAP()) HideSpinner();
}

void WellcomeNewbiePopup::OnCloseClick() {
    auto gui = GUIManagerBase::instance();
    // The IsOpen test stops a second press from repeating the sound and the queue's close.
    if (!gui || !IsOpen()) return;
    ButtonSound();
    gui->HideGUIQueue(GUIName::GUI_WellcomeNewbiePopupHandler);
    if (data) {
        RunOnce(data->onCLose);
        RunOnce(data->_onCloseInHome, true);
    }
    RunActionClose();
    ResetAction();
}
