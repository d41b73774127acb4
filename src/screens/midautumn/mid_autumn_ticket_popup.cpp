/*
 * Sells the lantern ticket through the store and also serves as the reward panel for claims on the
 * pass. Show puts up the offer panel with its prices, and OnclickBuy sends the request. A success
 * answer reaches OnSuccessPurchase, which calls the opener's callback, hides the pass's buy
 * button, grants the blade and swaps the offer panel for the owner panel. Show turns the reward
 * panel off, so ShowReward has to run after it.
 */
#include "screens/midautumn/mid_autumn_ticket_popup.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/shown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "save/user_data_service.h"
#include "screens/chose_fish.h"
#include "screens/midautumn/mid_autumn_event.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

// Null stands for a missing service as well as a missing save, so callers need one check before
// they read userData.
UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

}  // namespace

void MidAutumnTicketPopup::Bind(engine::Binder& bind) {
    bind.Field("offer", offer).Field("reward", reward).Field("owner", owner).Field("discountButton", discountButton);
    bind.Field("fullImage", fullImage).Field("coinImage", coinImage).Field("decsItem", decsItem);
    bind.Field("priceText", priceText).Field("priceDiscountText", priceDiscountText);
    bind.Action("OnClickClose", &MidAutumnTicketPopup::OnClickClose);
    bind.Action("OnclickBuy", &MidAutumnTicketPopup::OnclickBuy);
}

// The discount flag is read at each call, so the product follows the save at the moment of the
// tap. Without a save it falls back to the origin product.
std::string MidAutumnTicketPopup::ProductNow() {
    UserDataService* users = Users();
    return users && users->userData->midAutumn.isCanGetDiscountTicket ? IAPManager::MidAutumnTicketDiscount
                                                                      : IAPManager::MidAutumnTicketOrigin;
}

bool MidAutumnTicketPopup::Show(const GUIParams& parameters) {
    engine::SetShown(offer, true);
    engine::SetShown(reward, false);
    engine::SetShown(owner, false);
    // An empty parameter list keeps the data of an earlier showing, while a list that yields no
    // Data clears it, so an old callback is not run for a new opener.
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    UserDataService* users = Users();
    // This is the same flag ProductNow reads, which keeps the visible button in step with the
    // product asked for.
    engine::SetShown(discountButton, users && users->userData->midAutumn.isCanGetDiscountTicket);
    if (auto iap = IAPManager::instance()) {
        std::string regular = iap->GetPrice(IAPManager::MidAutumnTicketOrigin);
        std::string discount = iap->GetPrice(IAPManager::MidAutumnTicketDiscount);
        // A price the store does not give comes as an empty string; the label then keeps the text
        // it had instead of going blank.
        if (priceText && !regular.empty()) priceText->SetText(regular);
        if (priceDiscountText && !discount.empty()) priceDiscountText->SetText(discount);
    }
    return GUIBase::Show(parameters);
}

void MidAutumnTicketPopup::Hide(const GUIParams& parameters) { GUIBase::Hide(parameters); }

void MidAutumnTicketPopup::OnEndShowing() { GUIBase::OnEndShowing(); }

void MidAutumnTicketPopup::OnClickClose() {
    auto gui = GUIManagerBase::instance();
    // The button and the back key both end here. Once the popup is no longer shown, a further tap
    // makes no sound and hides nothing.
    if (!gui || !gui->IsShowed(GUIName::GUI_MidAutumnTicketPopupHandler)) return;
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    engine::SetShown(owner, false);
    gui->HideGUI(GUIName::GUI_MidAutumnTicketPopupHandler);
}

void MidAutumnTicketPopup::OnclickBuy() {
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    // One request at a time: a second tap waits for the store's answer to the first.
    if (buying_) return;
    auto iap = IAPManager::instance();
    if (!iap) return;
    if (auto analytics = AnalyticService::instance()) analytics->ClickBuyTicketPopupMidAutumn();
    // Raised before the request, so an answer given inside BuyProductID itself still leaves the
    // flag down.
    buying_ = true;
    // Both answers must lower the flag: if the failure did not, one cancelled purchase would leave
    // the buy button dead for as long as this popup object lives.
    iap->BuyProductID(ProductNow(), IAPManager::Success(this, [this](const std::string& id) {
                          buying_ = false;
                          OnSuccessPurchase(id);
                      }),
                      IAPManager::Failure(this, [this](const std::string&, const std::string&) { buying_ = false; }));
}

void MidAutumnTicketPopup::OnSuccessPurchase(const std::string& productId) {
    // Either ticket product counts, whichever one the button asked for; another id changes
    // nothing.
    if (productId != IAPManager::MidAutumnTicketOrigin && productId != IAPManager::MidAutumnTicketDiscount) return;
    if (data && data->onSuccess) data->onSuccess();
    auto gui = GUIManagerBase::instance();
    // The pass's button is hidden directly, because the pass may be open behind this popup; GetGUI
    // can also give null, hence the test.
    if (gui)
        if (auto* pass = gui->GetGUI<MidAutumnEvent>(GUIName::GUI_MidAutumnEventHandler)) engine::SetShown(pass->btnBuyTicket, false);
    UnlockBladeMidAutumn();
    engine::SetShown(offer, false);
    engine::SetShown(owner, true);
    if (auto analytics = AnalyticService::instance()) analytics->BuyTicketMidAutumn();
}

void MidAutumnTicketPopup::UnlockBladeMidAutumn() {
    UserDataService* users = Users();
    if (!users) return;
    const std::string blade = "starlantern";
    ChoseFish::LastSelectBladeAssetID() = blade;
    users->Together([&] {
        users->SelectBlade(blade);
        users->UnlockBlade(blade, false);
    });
    // The home screen is refreshed last, when the save already has the blade selected and
    // unlocked.
    auto gui = GUIManagerBase::instance();
    if (gui)
        if (auto* home = gui->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler)) home->RefreshScreen();
}

// One of the two pictures shows at a time. With coins set, the picture name is ignored; without
// coins and with an empty name, fullImage appears with the sprite it already had.
void MidAutumnTicketPopup::ShowReward(bool coins, const std::string& picture, const std::string& text) {
    engine::SetShown(offer, false);
    engine::SetShown(reward, true);
    if (fullImage) {
        if (!coins && !picture.empty()) fullImage->SetSprite(picture);
        engine::SetShown(&fullImage->GetObject(), !coins);
    }
    engine::SetShown(coinImage, coins);
    if (decsItem) decsItem->SetText(text);
}
