/*
 * Runs the ticket popup as a set of panels: Show puts up the offer, then ShowOffer or ShowReward
 * switches to the panels wanted. A buy press goes through Buy, which holds isBuying and the
 * spinner until the store calls back, and a success passes the product id to OnSuccessPurchase.
 * That step runs the caller's callback, swaps the offer for an owned panel and writes straight
 * into the pass screen's fields if that screen exists. The saved isCanGetDiscountTicket picks
 * between the regular and the discount ticket.
 */
#include "screens/christmas/xmas_ticket.h"

#include "app/game_service.h"
#include "engine/core/object.h"
#include "engine/core/shown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "save/user_data_service.h"
#include "screens/christmas/xmas_event.h"
#include "services/analytics/analytic_service.h"
#include "services/find_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

// Null unless both the service and its loaded document exist, so callers can read userData after
// this one check.
UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

void PressSound() {
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
}

XmasEvent* PassView() {
    auto gui = GUIManagerBase::instance();
    return gui ? gui->GetGUI<XmasEvent>(GUIName::GUI_XmasEventHandler) : nullptr;
}

void Spinner(bool on) {
    auto gui = GUIManagerBase::instance();
    // Without a handler for the loading view the spinner is skipped and the purchase goes on
    // without it.
    if (!gui || !gui->Handler(GUIName::GUI_LoadingAdsHandler)) return;
    if (on)
        gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    else
        gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
}

}  // namespace

void XmasTicket::Bind(engine::Binder& bind) {
    bind.Field("offer", offer).Field("discountButton", discountButton).Field("offerVIP", offerVIP);
    bind.Field("reward", reward).Field("owner", owner).Field("ownerVIP", ownerVIP);
    bind.Field("fullImage", fullImage).Field("coinImage", coinImage).Field("decsItem", decsItem);
    // The price labels are bound as optional, and FillPrices skips those that are null.
    bind.Optional("priceTicket", priceTicket).Optional("priceDiscount", priceDiscount).Optional("priceSuper", priceSuper);
    bind.Action("OnClickClose", &XmasTicket::OnClickClose);
    bind.Action("OnclickBuy", &XmasTicket::OnclickBuy);
    bind.Action("OnClickBuyVIP", &XmasTicket::OnClickBuyVIP);
}

bool XmasTicket::Show(const GUIParams& parameters) {
    engine::SetShown(offer, true);
    engine::SetShown(reward, false);
    if (!parameters.empty()) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
        // parameter clears data. An empty list leaves data as it was.
        const Data* given = std::any_cast<Data>(&parameters.front());
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    UserDataService* users = Users();
    engine::SetShown(discountButton, users && users->userData->xmas.isCanGetDiscountTicket);
    FillPrices();
    return GUIBase::Show(parameters);
}

void XmasTicket::Hide(const GUIParams& parameters) { GUIBase::Hide(parameters); }

void XmasTicket::OnEndShowing() {
    GUIBase::OnEndShowing();
    if (UserDataService* users = Users()) users->MarkXmasSuperOfferSeen();
}

void XmasTicket::OnBackKeyAndroid() {
    if (isBuying) return;
    OnClickClose();
}

void XmasTicket::FillPrices() {
    auto iap = IAPManager::instance();
    if (!iap) return;
    auto fill = [&](engine::Ref<engine::Label>& label, const char* product) {
        if (!label) return;
        // An empty price keeps the label's present text, so a store without prices never blanks a
        // button.
        if (std::string price = iap->GetPrice(product); !price.empty()) label->SetText(price);
    };
    fill(priceTicket, kTicket);
    fill(priceDiscount, kDiscountTicket);
    fill(priceSuper, kSuperTicket);
}

// Sets all five panels on each call, so nothing from the previous state stays visible. The
// discount button is not among them and is switched separately.
void XmasTicket::SetPanels(bool offerOn, bool offerVIPOn, bool rewardOn, bool ownerOn, bool ownerVIPOn) {
    engine::SetShown(offer, offerOn);
    engine::SetShown(offerVIP, offerVIPOn);
    engine::SetShown(reward, rewardOn);
    engine::SetShown(owner, ownerOn);
    engine::SetShown(ownerVIP, ownerVIPOn);
}

void XmasTicket::ShowOffer(bool super) {
    SetPanels(!super, super, false, false, false);
    // The panels are already switched here, so a missing analytics service costs only the event.
    auto analytics = AnalyticService::Instance();
    UserDataService* users = Users();
    if (!analytics) return;
    if (super)
        analytics->ShowTicketVipXmas();
    else if (users && users->userData->xmas.isCanGetDiscountTicket)
        analytics->ShowTicketDiscountXmas();
    else
        analytics->ShowTicketXmas();
}

void XmasTicket::ShowReward(const GUI_ItemXmas& cell) {
    UserDataService* users = Users();
    // Either full-price ticket counts; with one of them a stocking goes on to the reward panel
    // below.
    bool paidStocking = users && (users->CheckPackagePurchared(kTicket) || users->CheckPackagePurchared(kSuperTicket));
    if (cell.itemType == ItemType::Stocking && !paidStocking) {
        // The stocking has just opened the discount: its offer shows instead.
        SetPanels(true, false, false, false, false);
        engine::SetShown(discountButton, true);
        return;
    }
    SetPanels(false, false, true, false, false);
    std::string text = cell.TxtItemName ? cell.TxtItemName->Text() : std::string();
    // A stocking pays out as coins, so it shares the coin picture; the other types show the cell's
    // own sprite in fullImage.
    bool coins = cell.itemType == ItemType::Coin || cell.itemType == ItemType::Stocking;
    if (fullImage) fullImage->GetObject().SetActive(!coins);
    if (coinImage) coinImage->GetObject().SetActive(coins);
    // Replaces the cell's label text, which for a stocking is not used.
    if (cell.itemType == ItemType::Stocking) text = "+ 200";
    if (!coins && fullImage && cell.FullImage) fullImage->SetSprite(cell.FullImage->SpriteName());
    if (decsItem) decsItem->SetText(text);
}

void XmasTicket::OnClickClose() {
    PressSound();
    engine::SetShown(owner, false);
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_XmasTicketHandler);
}

void XmasTicket::OnclickBuy() {
    PressSound();
    UserDataService* users = Users();
    // The product is chosen at the press from the saved flag, the same one that shows the discount
    // button. Without user data it falls back to the regular ticket.
    Buy(users && users->userData->xmas.isCanGetDiscountTicket ? kDiscountTicket : kTicket);
}

void XmasTicket::OnClickBuyVIP() {
    PressSound();
    Buy(kSuperTicket);
}

void XmasTicket::Buy(const std::string& productId) {
    auto iap = IAPManager::instance();
    if (isBuying || !iap) return;
    // Set before the store is called, so a second press returns above. Both callbacks clear it; an
    // outcome that left it set would block further buying and the back key.
    isBuying = true;
    Spinner(true);
    // The grant comes with the store's answer, before the success step; a refused
    // or cancelled purchase grants nothing and leaves the offer as it was.
    iap->BuyProductID(productId, IAPManager::Success(this, [this](const std::string& id) {
                          isBuying = false;
                          Spinner(false);
                          OnSuccessPurchase(id);
                      }),
                      IAPManager::Failure(this, [this](const std::string&, const std::string&) {
                          isBuying = false;
                          Spinner(false);
                      }));
}

void XmasTicket::OnSuccessPurchase(const std::string& productId) {
    // The caller's callback runs first, before any panel or pass button changes.
    if (data && data->onSuccess) data->onSuccess();
    auto analytics = AnalyticService::Instance();
    XmasEvent* pass = PassView();
    if (productId == kTicket || productId == kDiscountTicket) {
        if (pass) engine::SetShown(pass->btnBuyTicket, false);
        // The reward panel's state is read before SetPanels changes anything, so a reward on
        // display stays beside the owned notice and a hidden one stays hidden.
        SetPanels(false, false, reward && reward->ActiveSelf(), true, false);
        if (analytics) {
            if (productId == kTicket)
                analytics->BuyTicketXmas();
            else
                analytics->BuyTicketXmasDiscount();
        }
    } else if (productId == kSuperTicket) {
        if (pass) {
            engine::SetShown(pass->btnBuyTicketVIP, false);
            // The super ticket removes both buy buttons, while the other tickets remove just the
            // regular one.
            engine::SetShown(pass->btnBuyTicket, false);
            pass->curTime = 0;
            UserDataService* users = Users();
            // The start is taken from the saved value before SetXmasSliderValue stores the end.
            // With a saved 12, the pass gets start 12 and target 30.5; without user data it starts
            // at 0.
            pass->startValue = users ? users->userData->xmas.CurrentValue : 0;
            pass->targetValue = XmasEvent::kSliderEnd;
            if (users) users->SetXmasSliderValue(XmasEvent::kSliderEnd);
            pass->ShowTrackNumber(XmasEvent::kDoneLabel);
            pass->ShowLevel();
        }
        SetPanels(false, false, reward && reward->ActiveSelf(), false, true);
        if (analytics) analytics->BuyTicketXmasSuper();
    }
}
