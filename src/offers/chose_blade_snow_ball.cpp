/*
 * Lets the player pay for, equip and start a match with one of three blade levels, or start with
 * none. Payment and choice are separate states: the isClick flags and ticket ownership say what is
 * paid, the isChoosen flags say which level is selected, and at most one of those is set. Each
 * successful payment sets its flag and then calls Choose, which refreshes the option buttons and
 * the play text. OnClickPlay finally runs the callback in data that matches the choice and hides
 * the view.
 */
#include "offers/chose_blade_snow_ball.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/shown.h"
#include "engine/ui/xml/binder.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/names/tracking_value.h"
#include "offers/iap_manager.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

// Owning any of these three products counts level 3 as paid, but only the first two are ever
// bought from here.
constexpr const char* kTicket = "com.velmor.christmasticket";
constexpr const char* kDiscountTicket = "com.velmor.discountxmasticket";
constexpr const char* kSuperTicket = "com.velmor.superxmasticket";

UserDataService* Users() {
    auto users = UserDataService::Instance();
    return users ? users.Get() : nullptr;
}

void ButtonSound() {
    // The engine is tested for first, so a click without a running engine is simply silent.
    if (auto* game = engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<GameService>() : nullptr)
        game->PlayBtnPress();
}

}  // namespace

// ---- One option ------------------------------------------------------------------

void SnowBallButtonControl::Bind(engine::Binder& bind) {
    bind.Field("btnOffer", btnOffer).Field("btnEquip", btnEquip).Field("btnChoose", btnChoose);
    bind.Action("OnClickOffer", &SnowBallButtonControl::OnClickOffer);
    bind.Action("OnClickEquip", &SnowBallButtonControl::OnClickEquip);
}

// An option shows one of three faces: chosen, paid but not chosen, or unpaid. For the last one
// nothing is touched, so it keeps what ResetStatus set. That is enough because a level is paid
// before it is chosen, so an option that loses the choice always falls into the paid case.
void SnowBallButtonControl::CheckChoose() {
    ChoseBladeSnowBall* chooser = board.Get();
    if (isChoose) {
        engine::SetShown(btnChoose, true);
        // A paid option shows no price again, chosen or not: a second tap must not
        // charge it twice.
        if (chooser && chooser->IsPaid(index)) engine::SetShown(btnOffer, false);
        engine::SetShown(btnEquip, false);
        return;
    }
    if (chooser && chooser->IsPaid(index)) {
        engine::SetShown(btnEquip, true);
        engine::SetShown(btnOffer, false);
        engine::SetShown(btnChoose, false);
    }
}

void SnowBallButtonControl::OnClickOffer() {
    ChoseBladeSnowBall* chooser = board.Get();
    if (!chooser) return;
    // The index is given by the chooser's Bind; an option still at 0 ignores its clicks.
    switch (index) {
        case 1: chooser->OnClickBuyCoinLv1(); break;
        case 2: chooser->OnClickWatchAdsLv2(); break;
        case 3: chooser->OnClickBuyTicketLv3(); break;
        default: break;
    }
}

void SnowBallButtonControl::OnClickEquip() {
    ChoseBladeSnowBall* chooser = board.Get();
    if (!chooser) return;
    switch (index) {
        case 1: chooser->OnClickEquip1(); break;
        case 2: chooser->OnClickEquip2(); break;
        case 3: chooser->OnClickEquip3(); break;
        default: break;
    }
}

// ---- The chooser -----------------------------------------------------------------

void ChoseBladeSnowBall::Bind(engine::Binder& bind) {
    bind.Field("cantBuy", cantBuy).Field("buyDiamond", buyDiamond).Field("cantBuyDiamond", cantBuyDiamond);
    bind.Field("textPlay", textPlay).Field("textPlayWithOut", textPlayWithOut);
    bind.Field("Option1", option1).Field("Option2", option2).Field("Option3", option3);
    bind.Action("OnClickBuyDiamond", &ChoseBladeSnowBall::OnClickBuyDiamond);
    bind.Action("OnClickPlay", &ChoseBladeSnowBall::OnClickPlay);
    int index = 1;
    for (auto* control : {option1.Get(), option2.Get(), option3.Get()}) {
        if (control) {
            control->board = this;
            control->index = index;
        }
        // The number advances even for an unbound option, so the third option stays level 3 when
        // the second is absent.
        ++index;
    }
}

SnowBallButtonControl* ChoseBladeSnowBall::Control(int index) const {
    switch (index) {
        case 1: return option1.Get();
        case 2: return option2.Get();
        case 3: return option3.Get();
        default: return nullptr;
    }
}

bool ChoseBladeSnowBall::IsPaid(int level) const {
    switch (level) {
        case 1: return isClickBuyCoin;
        case 2: return isClickWatchedAds;
        // Ownership is looked up on each call, so level 3 counts as paid from the moment the view
        // opens, even though ResetStatus has just cleared the flag.
        case 3: return isClickBuyTicket || OwnsChristmasTicket();
        default: return false;
    }
}

bool ChoseBladeSnowBall::OwnsChristmasTicket() {
    UserDataService* users = Users();
    if (!users) return false;
    for (const char* pack : {kTicket, kDiscountTicket, kSuperTicket})
        if (users->CheckPackagePurchared(pack)) return true;
    return false;
}

bool ChoseBladeSnowBall::Show(const GUIParams& parameters) {
    const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
    data = given ? std::optional<Data>(*given) : std::nullopt;
    UserDataService* users = Users();
    // This only sets the notice: a balance of 499 shows it, 500 does not. The purchase itself
    // checks the balance again.
    engine::SetShown(cantBuy, users && users->userData->CoinBalance < kCoinPrice);
    return GUIBase::Show(parameters);
}

void ChoseBladeSnowBall::Hide(const GUIParams& parameters) { GUIBase::Hide(parameters); }

void ChoseBladeSnowBall::OnBeginShowing() {
    GUIBase::OnBeginShowing();
    // The order matters: ResetStatus shows the price buttons and clears the choice, then
    // CheckButton swaps in the equip button where an option is already paid. The other way round,
    // an owned ticket would show its price again.
    ResetStatus();
    CheckButton();
    CheckButtonPlay();
}

void ChoseBladeSnowBall::ResetStatus() {
    engine::SetShown(buyDiamond, false);
    engine::SetShown(cantBuyDiamond, false);
    UserDataService* users = Users();
    bool payUser = users && users->userData->isPayUser;
    for (int index = 1; index <= 3; ++index) {
        SnowBallButtonControl* control = Control(index);
        if (!control) continue;
        engine::SetShown(control->btnOffer, true);
        // Paying users see the diamond button in place of the video offer on option 2. A balance
        // of 4 shows cantBuyDiamond, 5 shows buyDiamond. Reading users is valid here, since
        // payUser is true only when it is not null.
        if (index == 2 && payUser) {
            engine::SetShown(control->btnOffer, false);
            bool short_ = users->userData->DiamondBalance < kDiamondPrice;
            engine::SetShown(short_ ? cantBuyDiamond : buyDiamond, true);
        }
        engine::SetShown(control->btnEquip, false);
        engine::SetShown(control->btnChoose, false);
        control->isChoose = false;
    }
    isChoosenLv1 = isChoosenLv2 = isChoosenLv3 = false;
    isClickBuyCoin = isClickWatchedAds = isClickBuyTicket = false;
    isWaiting = false;
}

void ChoseBladeSnowBall::CheckButton() {
    // The choice has to be copied into the controls first, because CheckChoose decides from each
    // control's own isChoose.
    for (int index = 1; index <= 3; ++index)
        if (SnowBallButtonControl* control = Control(index))
            control->isChoose = index == 1 ? isChoosenLv1 : index == 2 ? isChoosenLv2 : isChoosenLv3;
    for (int index = 1; index <= 3; ++index)
        if (SnowBallButtonControl* control = Control(index)) control->CheckChoose();
    // The diamond form of option 2 is the price button of paying users: once paid,
    // it gives way too.
    if (isClickWatchedAds) {
        engine::SetShown(buyDiamond, false);
        engine::SetShown(cantBuyDiamond, false);
    }
}

void ChoseBladeSnowBall::CheckButtonPlay() {
    bool chosen = ChosenLevel() != 0;
    engine::SetShown(textPlay, chosen);
    engine::SetShown(textPlayWithOut, !chosen);
}

// Setting all three flags from one number keeps them exclusive: Choose(2) clears levels 1 and 3,
// and Choose(0) clears all of them.
void ChoseBladeSnowBall::Choose(int level) {
    isChoosenLv1 = level == 1;
    isChoosenLv2 = level == 2;
    isChoosenLv3 = level == 3;
    CheckButton();
    CheckButtonPlay();
}

void ChoseBladeSnowBall::OnClickBuyCoinLv1() {
    ButtonSound();
    // A level already paid in this showing is only chosen again, with no second charge.
    if (isClickBuyCoin) {
        Choose(1);
        return;
    }
    UserDataService* users = Users();
    if (!users) return;
    // The balance floors at 0: short of the price, nothing is taken and nothing given.
    if (users->userData->CoinBalance < kCoinPrice) {
        engine::SetShown(cantBuy, true);
        return;
    }
    users->Together([&] { users->MinusCoinBalance(kCoinPrice); });
    // Announced after the deduction, so listeners that read the balance find the new amount.
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    // Must be set before Choose, since the refresh asks IsPaid whether to take the price button
    // away.
    isClickBuyCoin = true;
    // Paid for this showing: the option is the player's, whatever is left.
    engine::SetShown(cantBuy, false);
    Choose(1);
}

void ChoseBladeSnowBall::OnClickWatchAdsLv2() {
    ButtonSound();
    if (isClickWatchedAds) {
        Choose(2);
        return;
    }
    auto ads = AdsManager::instance();
    if (!ads) return;
    // No wait is kept here: a video closed early answers nothing, and the chooser
    // must stay playable after it. The video covers the chooser while it plays.
    ads->ShowRewardVideoAds(TrackingValue::BuffSnowBall,
                            AdsManager::RewardedDone(this, [this](bool success, const std::string&) {
                                if (!success) {
                                    AdsManager::ShowNoAdWarning();
                                    return;
                                }
                                // The same flag is set by the diamond purchase, so either way of
                                // paying settles option 2.
                                isClickWatchedAds = true;
                                Choose(2);
                            }));
}

void ChoseBladeSnowBall::OnClickBuyDiamond() {
    ButtonSound();
    if (isClickWatchedAds) {
        Choose(2);
        return;
    }
    UserDataService* users = Users();
    if (!users) return;
    if (users->userData->DiamondBalance < kDiamondPrice) {
        // The balance may have changed since ResetStatus picked the button, so the refusal also
        // swaps to the form for a short balance.
        engine::SetShown(buyDiamond, false);
        engine::SetShown(cantBuyDiamond, true);
        return;
    }
    users->Together([&] { users->MinusDiamondBalance(kDiamondPrice); });
    MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    isClickWatchedAds = true;
    Choose(2);
}

void ChoseBladeSnowBall::OnClickBuyTicketLv3() {
    ButtonSound();
    // This covers an owned ticket pack as well as a purchase made in this showing, so neither
    // reaches the store.
    if (IsPaid(3)) {
        Choose(3);
        return;
    }
    auto iap = IAPManager::instance();
    if (isWaiting || !iap) return;
    UserDataService* users = Users();
    // The chosen product is remembered, because OnTicketPurchased compares the store's answer with
    // it.
    productID = users && users->userData->xmas.isCanGetDiscountTicket ? kDiscountTicket : kTicket;
    // Set before the store is called. Until an answer clears it, a second purchase and Play are
    // both refused.
    isWaiting = true;
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    iap->BuyProductID(productID, IAPManager::Success(this, [this](const std::string& id) {
                          if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
                          isWaiting = false;
                          OnTicketPurchased(id);
                      }),
                      IAPManager::Failure(this, [this](const std::string&, const std::string&) {
                          // A failure has to undo the same two things as a success: with isWaiting
                          // left on, Play would stay blocked.
                          if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
                          isWaiting = false;
                      }));
}

void ChoseBladeSnowBall::OnTicketPurchased(const std::string& id) {
    // An answer for another product neither unlocks nor chooses level 3.
    if (id != productID) return;
    if (data && data->onSuccess) data->onSuccess();
    if (auto analytics = AnalyticService::Instance()) analytics->BuyPack(productID);
    // Marks level 3 as paid for this showing without depending on what the ownership lookup
    // returns.
    isClickBuyTicket = true;
    Choose(3);
}

void ChoseBladeSnowBall::OnClickEquip1() {
    ButtonSound();
    // Equip never charges; it has an effect only on a paid level.
    if (IsPaid(1)) Choose(1);
}

void ChoseBladeSnowBall::OnClickEquip2() {
    ButtonSound();
    if (IsPaid(2)) Choose(2);
}

void ChoseBladeSnowBall::OnClickEquip3() {
    ButtonSound();
    if (IsPaid(3)) Choose(3);
}

void ChoseBladeSnowBall::OnClickPlay() {
    // The store is still answering for the ticket: the choice is not settled yet.
    if (!data || isWaiting) return;
    ButtonSound();
    // Points at the one callback that fits the choice, with the plain start when no level is
    // chosen.
    const engine::Callback<>* start = isChoosenLv1   ? &data->OnClickChoseBladeLv1
                                      : isChoosenLv2 ? &data->OnClickChoseBladeLv2
                                      : isChoosenLv3 ? &data->OnClickChoseBladeLv3
                                                     : &data->OnClickNormal;
    // An unset callback is skipped, and the view is hidden either way.
    if (*start) (*start)();
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_ChoseBladeSnowBallHandler);
}
