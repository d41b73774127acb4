/*
 * Sells the fish and offers a trial match for a rewarded video, with isBuying_ and isWaitingVideo_
 * keeping Buy and Try from overlapping. Show clears both flags, fills in the prices and drops the
 * video button if the trial flag is set. Buy waits under the spinner for OnSuccessPurchase or
 * OnFailPurchase. The video's answer goes to OnFinishWatchedVideo, which on success starts the
 * trial and replays the match.
 */
#include "offers/packs/vurozuraz_offer.h"

#include "app/game_service.h"
#include "app/views/message_popup.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "offers/offer_screens.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

constexpr const char* kFish = "vurozuraz";

// Null unless both the service and its document exist, so callers can read userData after a single
// check.
UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

}  // namespace

void VurozurazOffer::Bind(engine::Binder& bind) {
    BindLook(bind);
    bind.Optional("priceOriginText", priceOriginText).Optional("priceDiscountText", priceDiscountText);
    bind.Field("ButtonBuy", ButtonBuy).Field("ButtonAds", ButtonAds);
    bind.Action("OnClickClose", &VurozurazOffer::OnClickClose);
    bind.Action("OnclickBuy", &VurozurazOffer::OnclickBuy);
    bind.Action("OnClickWatchVideo", &VurozurazOffer::OnClickWatchVideo);
}

bool VurozurazOffer::Show(const GUIParams& parameters) {
    TakeRecord(data, parameters);
    isBuying_ = false;
    isWaitingVideo_ = false;
    ShowPack(kPack, kOriginPack);
    GetPrice();
    TurnOffBntTry();
    if (UserDataService* users = Users()) users->MarkVurozurazOfferShown();
    return GUIBase::Show(parameters);
}

void VurozurazOffer::GetPrice() {
    PutPrice(priceOriginText, kOriginPack);
    PutPrice(priceDiscountText, kPack);
}

void VurozurazOffer::TurnOffBntTry() {
    UserDataService* users = Users();
    // While the flag is clear the layout is left as it stands. Nothing in this class switches
    // ButtonAds on again.
    if (!users || !users->userData->isEnableTrialVurozuraz) return;
    // The trial was taken: Buy alone, in the middle.
    if (ButtonAds) ButtonAds->SetActive(false);
    if (ButtonBuy)
        if (auto* rect = ButtonBuy->GetComponent<engine::RectTransform>()) rect->anchoredPosition.x = 0;
    users->Save(true);
}

void VurozurazOffer::OnEndShowing() {
    GUIBase::OnEndShowing();
    // The impression is sent once the showing has finished, not when it is asked for.
    if (auto analytics = AnalyticService::instance()) analytics->ImpressionPack(kPack);
}

void VurozurazOffer::OnClickClose() {
    // A pending purchase blocks closing, so the popup is still there for the answer; a pending
    // video does not block it.
    if (isBuying_ || !IsOpen()) return;
    ButtonSound();
    Close();
}

void VurozurazOffer::Close() {
    // Through the queue: after a match it may stand before other popups.
    if (auto gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_VurozurazOfferHandler);
}

void VurozurazOffer::OnclickBuy() {
    if (isBuying_ || isWaitingVideo_ || !IsOpen()) return;
    auto iap = IAPManager::instance();
    if (!iap) return;
    ButtonSound();
    isBuying_ = true;
    ShowSpinner();
    engine::Ref<VurozurazOffer> self(this);
    // The callbacks belong to the handler when there is one, so the answer is not tied to this
    // view. When it comes, self tells whether the view still exists; if not, the answer only takes
    // down the spinner, which would otherwise stay up.
    engine::Component* owner = handler ? static_cast<engine::Component*>(handler) : this;
    iap->BuyProductID(kPack,
                      IAPManager::Success(owner,
                                          [self](const std::string& id) {
                                              if (self) self->OnSuccessPurchase(id);
                                              else if (id == kPack) HideSpinner();
                                          }),
                      IAPManager::Failure(owner, [self](const std::string& id, const std::string& reason) {
                          if (self) self->OnFailPurchase(id, reason);
                          else if (id == kPack) HideSpinner();
                      }));
}

void VurozurazOffer::OnSuccessPurchase(const std::string& id) {
    if (id != kPack) return;
    isBuying_ = false;
    if (data && data->onSuccess) data->onSuccess();
    HideSpinner();
    // isBuying_ is already clear, so the player may close the popup during this delay; the IsOpen
    // test keeps the delayed call from closing it a second time.
    GetEngine().Delayed().Call(this, 0.1, [this] {
        if (IsOpen()) Close();
    });
    if (auto analytics = AnalyticService::instance()) analytics->BuyPack_(kPack);
    OpenShopPacks();
    AnnounceUnlock(id);
}

// The popup stays open, and with isBuying_ clear and the spinner gone Buy can be tapped again.
void VurozurazOffer::OnFailPurchase(const std::string& id, const std::string&) {
    if (id != kPack) return;
    isBuying_ = false;
    if (data && data->OnFail) data->OnFail();
    HideSpinner();
}

void VurozurazOffer::OnClickWatchVideo() {
    if (isBuying_ || isWaitingVideo_ || !IsOpen()) return;
    auto ads = AdsManager::instance();
    if (!ads) return;
    ButtonSound();
    isWaitingVideo_ = true;
    ads->ShowRewardVideoAds("Vurozuraz_Trial", AdsManager::RewardedDone(this, [this](bool ok, const std::string& error) {
                                OnFinishWatchedVideo(ok, error);
                            }));
    // A video closed early sends no answer: Try and Buy work again from the next frame.
    GetEngine().Delayed().Call(this, 0, [this] { isWaitingVideo_ = false; });
}

void VurozurazOffer::OnFinishWatchedVideo(bool isSuccess, const std::string&) {
    isWaitingVideo_ = false;
    auto gui = GUIManagerBase::instance();
    // Without a reward the player gets a message and the popup stays, so Try and Buy remain
    // available.
    if (!isSuccess) {
        MessagePopup::Data message;
        message.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
        message.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
        if (gui) gui->ShowGUI(GUIName::GUI_MessagePopupHandler, {message});
        return;
    }
    UserDataService* users = Users();
    if (!users) return;
    // The trial has to be started before Replay, so that the new match begins with it in place.
    users->StartVurozurazTrial();
    if (gui) gui->HideGUI(GUIName::GUI_VurozurazOfferHandler);
    if (auto game = GameService::instance()) game->Replay();
}

void VurozurazOffer::UnlockFish() {
    if (OfferScreens::showOnHome) OfferScreens::showOnHome("fish", kFish);
    UserDataService* users = Users();
    if (!users) return;
    users->SelectFish(kFish);
    users->UnlockFish(kFish, false);
    // Refreshed last, so the home screen is redrawn after the selection and the unlock.
    if (OfferScreens::refreshHome) OfferScreens::refreshHome();
}
