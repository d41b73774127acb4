/*
 * Runs a purchase while the popup stays on screen. OnclickBuy raises isBuying_ and the spinner,
 * and the store's answer returns through OnSuccessPurchase or OnFailPurchase, which lower both.
 * While the flag is up, Buy, Close and the shop button are ignored. Subclasses supply the pack,
 * view id and record through virtual methods, so the steps here are shared.
 */
#include "offers/packs/pack_in_place_popup.h"

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "save/user_data_service.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

// Skipped when no user document is loaded.
void ClearShowPopup() {
    auto users = UserDataService::instance();
    if (users && users->userData) users->ClearShowPopup();
}

}  // namespace

void PackInPlacePopup::Bind(engine::Binder& bind) {
    BindLook(bind);
    bind.Optional("pricePackText", pricePackText);
    bind.Action("OnclickBuy", &PackInPlacePopup::OnclickBuy);
    bind.Action("OnClickClose", &PackInPlacePopup::OnClickClose);
    bind.Action("OnClickPopupShopIAP", &PackInPlacePopup::OnClickPopupShopIAP);
}

bool PackInPlacePopup::Show(const GUIParams& parameters) {
    TakeRecord(Record(), parameters);
    isBuying_ = false;
    ShowPack(Pack());
    GetPrice();
    // The cover step runs once per showing: here for most popups, or in OnEndShowing for one that
    // covers at the end, such as DeepBeastPopup. That kind resets its action here instead.
    if (!CoversAtEndOfShow()) CoverOffer(CoversMiniGameOffer());
    else ResetAction();
    return GUIBase::Show(parameters);
}

void PackInPlacePopup::GetPrice() { PutPrice(pricePackText, Pack()); }

void PackInPlacePopup::OnEndShowing() {
    GUIBase::OnEndShowing();
    if (auto analytics = AnalyticService::instance()) analytics->ImpressionPack(Pack());
    if (CoversAtEndOfShow()) CoverOffer(CoversMiniGameOffer());
}

void PackInPlacePopup::OnClickClose() {
    // While the store answers, the popup waits under the spinner for it.
    if (isBuying_ || !IsOpen()) return;
    ButtonSound();
    Close();
}

// Reached from the close button and from the delayed close after a purchase, so it plays no sound
// itself.
void PackInPlacePopup::Close() {
    ClearShowPopup();
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(ViewId());
    RunActionClose();
}

// Repeats the hide and close-action steps instead of calling the base Close, which would also
// clear the popup flag.
void ReviveCharmPopup::Close() {
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(ViewId());
    RunActionClose();
}

// Leaves for the shop without buying, so the end-game screen is hidden along with this popup
// before the shop opens.
void PackInPlacePopup::OnClickPopupShopIAP() {
    if (isBuying_ || !IsOpen()) return;
    ButtonSound();
    ClearShowPopup();
    if (auto gui = GUIManagerBase::instance()) {
        gui->HideGUI(ViewId());
        gui->HideGUI(GUIName::GUI_EndGameV2Handler);
    }
    OpenShopPacks();
    RunActionOpenIAPShop();
    if (auto analytics = AnalyticService::instance()) analytics->ClickPopupPpack(Pack());
    ResetAction();
}

void PackInPlacePopup::OnclickBuy() {
    // One purchase at a time, however often Buy is pressed.
    if (isBuying_ || !IsOpen()) return;
    // Checked before anything changes: without a purchase layer there is no sound, no spinner and
    // no raised flag that would block Close.
    auto iap = IAPManager::instance();
    if (!iap) return;
    ButtonSound();
    isBuying_ = true;
    RunActionOpenIAPShop();
    ShowSpinner();
    // Copied so that the callbacks can still compare ids when the view, and with it Pack(), is
    // gone.
    const std::string pack = Pack();
    // The handler hears the answer, so it takes the spinner down even if the view
    // went meanwhile.
    engine::Component* owner = handler ? static_cast<engine::Component*>(handler) : this;
    engine::Ref<PackInPlacePopup> self(this);
    iap->BuyProductID(pack,
                      IAPManager::Success(owner,
                                          [self, pack](const std::string& id) {
                                              if (self) self->OnSuccessPurchase(id);
                                              else if (id == pack) HideSpinner();
                                          }),
                      IAPManager::Failure(owner, [self, pack](const std::string& id, const std::string& reason) {
                          if (self) self->OnFailPurchase(id, reason);
                          else if (id == pack) HideSpinner();
                      }));
    ResetAction();
}

void PackInPlacePopup::OnSuccessPurchase(const std::string& id) {
    // An answer for another product changes nothing here: the flag and the spinner stay until this
    // pack's own answer comes.
    if (id != Pack()) return;
    isBuying_ = false;
    if (auto& data = Record(); data && data->onSuccess) data->onSuccess();
    HideSpinner();
    // The flag is already down, so the player may close the popup within this tenth of a second;
    // the IsOpen check then prevents a second close and a second run of its close action.
    GetEngine().Delayed().Call(this, 0.1, [this] {
        if (IsOpen()) Close();
    });
    if (auto analytics = AnalyticService::instance()) analytics->BuyPack_(Pack());
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_EndGameV2Handler);
    // The shop is opened before the unlock is announced, since the shop is where the new content
    // is revealed.
    OpenShopPacks();
    AnnounceUnlock(id);
}

// The popup is not closed here; with the flag lowered, Buy, Close and the shop button respond
// again.
void PackInPlacePopup::OnFailPurchase(const std::string& id, const std::string&) {
    if (id != Pack()) return;
    isBuying_ = false;
    if (auto& data = Record(); data && data->OnFail) data->OnFail();
    HideSpinner();
}
