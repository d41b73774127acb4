/*
 * Closes the popup and opens the shop before the purchase is requested, so the answer may arrive
 * after the view is gone. OnClickBuy runs ShowShopIAP, raises the spinner and calls
 * RequestPurchase. A living view receives the answer through its virtual methods; otherwise the
 * static Succeeded and Failed run with values captured beforehand. Both routes end in the same
 * static steps unless a subclass overrides the methods.
 */
#include "offers/packs/pack_shop_first_popup.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_handler_base.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

void PackShopFirstPopup::Bind(engine::Binder& bind) {
    BindLook(bind);
    bind.Field("btnBuy", btnBuy).Optional("txtPrice", txtPrice);
    bind.Action("OnClickBuy", &PackShopFirstPopup::OnClickBuy);
    bind.Action("OnCloseClick", &PackShopFirstPopup::OnCloseClick);
}

// The view does not store its id: it asks the manager about ids from 0 to Count - 1 and takes the
// first that matches. The result is -1 when there is no manager or no match.
int PackShopFirstPopup::ViewId() const {
    auto gui = GUIManagerBase::instance();
    if (!gui) return -1;
    for (int id = 0; id < GUIName::Count; ++id)
        if (gui->IsGUI(id, this)) return id;
    return -1;
}

// The fallback serves the look, the price and the purchase, while analytics receives productId as
// it is.
std::string PackShopFirstPopup::PackageIAP() const { return productId.empty() ? std::string("unknow") : productId; }

bool PackShopFirstPopup::Show(const GUIParams& parameters) {
    TakeParameters(parameters);
    // This is where the flag is cleared; neither a successful nor a failed purchase lowers it.
    isBought_ = false;
    // A view kept from a showing that bought (shown again before it was destroyed)
    // still offers Buy.
    if (btnBuy) btnBuy->interactable = true;
    ShowPack(PackageIAP());
    RefreshPopup();
    if (auto analytics = AnalyticService::instance()) analytics->ImpressionPack(productId);
    return GUIBase::Show(parameters);
}

void PackShopFirstPopup::RefreshPopup() {
    PutPrice(txtPrice, PackageIAP());
    CoverOffer();
}

// IsOpen is tested first, so a press on a closed view does not use up the showing's one purchase.
// The exchange then tests and raises the flag in one step.
void PackShopFirstPopup::OnClickBuy() {
    // One purchase per showing, however often Buy is pressed.
    if (!IsOpen() || std::exchange(isBought_, true)) return;
    ButtonSound();
    const std::string pack = PackageIAP();
    ShowShopIAP();
    // The spinner must be up before the request: with no purchase layer RequestPurchase fails at
    // once and takes it down, and in the opposite order it would stay on screen.
    ShowSpinner();
    if (btnBuy) btnBuy->interactable = false;
    RequestPurchase(pack);
}

// Hides this view before the shop opens, so code after this call must not count on the popup being
// open.
void PackShopFirstPopup::ShowShopIAP() {
    if (auto analytics = AnalyticService::instance()) analytics->ClickPopupPpack(productId);
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(ViewId());
    RunActionOpenIAPShop();
    OpenShopPacks();
    ResetAction();
}

void PackShopFirstPopup::RequestPurchase(const std::string& pack) {
    auto iap = IAPManager::instance();
    if (!iap) {
        // Passing the pack as both arguments makes the ids match, so the spinner comes down.
        Failed(pack, pack);
        return;
    }
    // The handler lives on when the hidden view is destroyed, so the answer always
    // takes the spinner down.
    engine::Component* owner = handler ? static_cast<engine::Component*>(handler) : this;
    engine::Ref<PackShopFirstPopup> self(this);
    // Read now because it is a virtual call on the view, which may no longer exist when the answer
    // comes.
    const bool hideHome = HidesHomeOnSuccess();
    iap->BuyProductID(pack,
                      IAPManager::Success(owner,
                                          [self, pack, hideHome](const std::string& id) {
                                              if (self) self->OnPurchasedSuccess(id);
                                              else Succeeded(pack, id, hideHome);
                                          }),
                      IAPManager::Failure(owner, [self, pack](const std::string& id, const std::string& reason) {
                          if (self) self->OnPurchasedFail(id, reason);
                          else Failed(pack, id);
                      }));
}

// Static, so it needs no view. An answer for another product is ignored: if elemental was
// requested, a success for elementalrare neither hides the spinner nor announces anything.
void PackShopFirstPopup::Succeeded(const std::string& requested, const std::string& id, bool hideHome) {
    if (id != requested) return;
    HideSpinner();
    if (hideHome)
        if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_ChoseFishHandler);
    AnnounceUnlock(id);
}

void PackShopFirstPopup::Failed(const std::string& requested, const std::string& id) {
    // The player stays in the shop, on its packs tab.
    if (id == requested) HideSpinner();
}

// The requested pack is read again from the view, which is possible here because this route runs
// while the view lives.
void PackShopFirstPopup::OnPurchasedSuccess(const std::string& id) { Succeeded(PackageIAP(), id, HidesHomeOnSuccess()); }

void PackShopFirstPopup::OnPurchasedFail(const std::string& id, const std::string&) { Failed(PackageIAP(), id); }

// Without a manager, or when the view is not open, the press does nothing, not even a sound. The
// view is hidden before its close action runs, and the action is reset last.
void PackShopFirstPopup::OnCloseClick() {
    auto gui = GUIManagerBase::instance();
    if (!gui || !IsOpen()) return;
    ButtonSound();
    gui->HideGUI(ViewId());
    RunActionClose();
    ResetAction();
}
