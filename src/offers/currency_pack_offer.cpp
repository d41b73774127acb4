/*
 * Sells coin and diamond packs through the purchase layer and trades diamonds for coins out of the
 * saved balances. The base class runs the flow: a showing takes the caller's record and fills in
 * amounts and prices, a Buy tap sends the request, and the store's answer comes back to the
 * success or the failure handler. The two popups supply pack ids, labels, view id and amounts
 * through virtual methods. They share one lock, isBuying, set before the request and cleared by
 * either answer; while it is set, neither a second purchase nor closing goes through.
 */
#include "offers/currency_pack_offer.h"

#include "app/game_service.h"
#include "data/game_config_lookup.h"
#include "data/game_shop_config.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/shown.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "offers/offer_screens.h"
#include "save/user_data_service.h"
#include "services/analytics/analytic_service.h"

#include <algorithm>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

GUIManagerBase* Gui() {
    auto gui = GUIManagerBase::instance();
    return gui ? gui.Get() : nullptr;
}

void Spinner(bool shown) {
    GUIManagerBase* gui = Gui();
    if (!gui) return;
    if (shown) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    else gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
}

void ButtonSound() {
    // With no engine running, or no GameService in it, the tap is silent.
    if (auto* game = engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<GameService>() : nullptr)
        game->PlayBtnPress();
}

// While that screen is up, a purchase neither opens the packs tab nor announces the unlocked
// package.
bool ReachedItemOfferShown() {
    GUIManagerBase* gui = Gui();
    return gui && gui->IsShowed(GUIName::GUI_OfferProgressionHandler);
}

// Null when the config or its shop section is missing; both Amount overrides turn a null row into
// 0, so the popup still opens.
const PackageIAP* PackRow(const std::string& id) {
    GameConfigManager* config = FindGameConfig();
    return config && config->GameShopConfig ? config->GameShopConfig->GetPackageIAP(id) : nullptr;
}

// Takes the record of type T from the first parameter: another type clears it,
// no parameters keep it.
template <class T> void TakeFirst(const GUIParams& parameters, std::optional<T>& into) {
    // A popup shown again without parameters therefore still answers to the callbacks of its last
    // caller.
    if (parameters.empty()) return;
    const T* given = GFramework::GUI::FirstParam<T>(parameters);
    into = given ? std::optional<T>(*given) : std::nullopt;
}

}  // namespace

// The parts both popups share.

void CurrencyPackOffer::BindCommon(engine::Binder& bind) {
    // The view's names run from AmountText0 to AmountText2, and the index is also the pack's place
    // in Packs().
    for (int i = 0; i < 3; ++i) bind.Optional("AmountText" + std::to_string(i), AmountText[i]);
    bind.Action("OnClickClose", &CurrencyPackOffer::OnClickClose);
}

bool CurrencyPackOffer::Show(const GUIParams& parameters) {
    TakeData(parameters);
    // Each showing starts unlocked: a flag left set from an earlier one would make both the Buy
    // buttons and Close do nothing.
    isBuying = false;
    const auto packs = Packs();
    for (int i = 0; i < 3; ++i)
        if (AmountText[i]) AmountText[i]->SetText(std::to_string(Amount(packs[i])));
    GetPrice();
    return GUIBase::Show(parameters);
}

void CurrencyPackOffer::OnEndShowing() {
    GUIBase::OnEndShowing();
    if (auto analytics = AnalyticService::instance()) analytics->ImpressionPack(ImpressionName());
}

// The pairs point at the label members themselves, so an optional label the view left out is found
// null here and skipped. An empty price leaves the label's text as it was.
void CurrencyPackOffer::GetPrice() {
    auto iap = IAPManager::instance();
    if (!iap) return;
    for (auto [label, pack] : PriceLabels())
        if (*label)
            if (std::string price = iap->GetPrice(pack); !price.empty()) (*label)->SetText(price);
}

void CurrencyPackOffer::ShowShopAndBuyProduct(const std::string& packId) {
    auto iap = IAPManager::instance();
    // Leaves before the lock is taken, so a missing purchase manager cannot block the popup.
    if (isBuying || !iap) return;
    // The lock and the spinner go up before the request, so an answer given from inside
    // BuyProductID finds them set and clears them; set afterwards, they would stay up.
    isBuying = true;
    Spinner(true);
    iap->BuyProductID(packId, IAPManager::Success(this, [this](const std::string& id) { OnSuccessPurchase(id); }),
                      IAPManager::Failure(this, [this](const std::string& id, const std::string& reason) {
                          OnFailPurchase(id, reason);
                      }));
    // The packs tab comes up beneath at once, so it can reveal what the purchase brings.
    if (!ReachedItemOfferShown() && OfferScreens::openShopPacks) OfferScreens::openShopPacks();
}

void CurrencyPackOffer::OnSuccessPurchase(const std::string& packId) {
    const auto packs = Packs();
    // An answer for a pack outside this popup's three changes nothing here, not even the lock: a
    // coin pack's id is ignored by the diamond popup.
    if (std::find(packs.begin(), packs.end(), packId) == packs.end()) return;
    isBuying = false;
    if (const Callbacks* record = Record(); record && record->onSuccess) record->onSuccess();
    Spinner(false);
    // Only the hiding waits 0.1 s; the caller's callback has already run, and the analytics event
    // and the message go out while the popup is still up. The GUI manager is looked up again when
    // the delay ends.
    GetEngine().Delayed().Call(this, 0.1, [this] {
        if (GUIManagerBase* gui = Gui()) gui->HideGUI(ViewId());
    });
    if (auto analytics = AnalyticService::instance()) analytics->BuyPack_(PackEventName(packId));
    if (!ReachedItemOfferShown()) MessageBus::Annouce(Message(MessageBusType::UnlockPackageID, packId));
}

// The popup stays open and unlocked after a failure, so the player can try again or close it.
void CurrencyPackOffer::OnFailPurchase(const std::string& packId, const std::string& reason) {
    const auto packs = Packs();
    if (std::find(packs.begin(), packs.end(), packId) == packs.end()) return;
    isBuying = false;
    engine::Log::Info("The purchase of {} did not go through: {}", packId, reason);
    if (const Callbacks* record = Record(); record && record->OnFail) record->OnFail();
    Spinner(false);
}

// The Android back key comes through here too, so it is refused during a purchase as well.
void CurrencyPackOffer::OnClickClose() {
    // While the store answers, its sheet has the player's attention.
    if (isBuying) return;
    ButtonSound();
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(ViewId());
}

// The coin popup.

void CoinPackOffer::Bind(engine::Binder& bind) {
    BindCommon(bind);
    bind.Field("PriceGoldText", PriceGoldText).Field("PriceGoldBagText", PriceGoldBagText);
    bind.Field("PriceGoldChestText", PriceGoldChestText);
    // These two may be absent from the view: GetPrice skips labels that are null.
    bind.Optional("GoldBagOriginFake", GoldBagOriginFake).Optional("GoldChestOriginFake", GoldChestOriginFake);
    bind.Field("diamondText", diamondText).Field("coinText", coinText).Field("btnCant", btnCant);
    bind.Action("OnClickBtnBuyGold", &CoinPackOffer::OnClickBtnBuyGold);
    bind.Action("OnClickBtnBuyGoldBag", &CoinPackOffer::OnClickBtnBuyGoldBag);
    bind.Action("OnClickBtnBuyGoldChest", &CoinPackOffer::OnClickBtnBuyGoldChest);
    bind.Action("OnClickPlusDiamond", &CoinPackOffer::OnClickPlusDiamond);
    bind.Action("OnClickMinusDiamond", &CoinPackOffer::OnClickMinusDiamond);
    bind.Action("OnClickConfirmChange", &CoinPackOffer::OnClickConfirmChange);
}

bool CoinPackOffer::Show(const GUIParams& parameters) {
    bool shown = CurrencyPackOffer::Show(parameters);
    // The exchange starts from zero at each showing, even if the last one was left with an amount
    // chosen.
    ShowDefaul();
    return shown;
}

// The order matters: Show writes the amount of pack i into label i. Purchase answers are also
// checked against this list.
std::array<const char*, 3> CoinPackOffer::Packs() const {
    return {IAPManager::plus1000goldPack, IAPManager::goldcoinPack, IAPManager::goldchestPack};
}
int CoinPackOffer::ViewId() const { return GUIName::GUI_CoinPackOfferHandler; }

// Five labels for three packs: the two Origin ids only supply a price to display, and no Buy
// button requests them.
std::vector<std::pair<engine::Ref<engine::Label>*, const char*>> CoinPackOffer::PriceLabels() {
    return {{&PriceGoldText, IAPManager::plus1000goldPack},
            {&PriceGoldBagText, IAPManager::goldcoinPack},
            {&PriceGoldChestText, IAPManager::goldchestPack},
            {&GoldBagOriginFake, IAPManager::goldcoinPackOrigin},
            {&GoldChestOriginFake, IAPManager::goldchestPackOrigin}};
}

int CoinPackOffer::Amount(const std::string& packId) const {
    const PackageIAP* row = PackRow(packId);
    return row ? row->AddCoin : 0;
}

void CoinPackOffer::TakeData(const GUIParams& parameters) { TakeFirst(parameters, data); }

// OnSuccessPurchase has already checked the id against Packs(), so what falls through to the last
// line is goldchestPack.
std::string CoinPackOffer::PackEventName(const std::string& packId) const {
    if (packId == IAPManager::plus1000goldPack) return "coin_small";
    if (packId == IAPManager::goldcoinPack) return "coin_medium";
    return "coin_large";
}

void CoinPackOffer::OnClickBtnBuyGold() { ShowShopAndBuyProduct(IAPManager::plus1000goldPack); }
void CoinPackOffer::OnClickBtnBuyGoldBag() { ShowShopAndBuyProduct(IAPManager::goldcoinPack); }
void CoinPackOffer::OnClickBtnBuyGoldChest() { ShowShopAndBuyProduct(IAPManager::goldchestPack); }

void CoinPackOffer::ShowDefaul() {
    diamondNum = 0;
    coinNum = 0;
    ShowExchange();
    SetShown(btnCant, false);
}

void CoinPackOffer::ShowExchange() {
    if (diamondText) diamondText->SetText(std::to_string(diamondNum));
    if (coinText) coinText->SetText(std::to_string(coinNum));
}

namespace {
// Read afresh at each tap, so a balance changed while the popup is open counts at once; 0 when no
// save data is loaded.
int DiamondBalance() {
    auto users = UserDataService::instance();
    return users && users->userData ? users->userData->DiamondBalance : 0;
}
}  // namespace

// The choice may pass the balance; btnCant then shows and confirming is refused. With 120
// diamonds, two taps choose 100 for 4000 coins, and a third makes it 150, above 120, so btnCant
// appears.
void CoinPackOffer::OnClickPlusDiamond() {
    ButtonSound();
    diamondNum += kDiamondStep;
    coinNum += kCoinStep;
    ShowExchange();
    if (diamondNum > DiamondBalance()) SetShown(btnCant, true);
}

// Both numbers move by one step together and stop at 0 together, so the rate holds. From 150 with
// a balance of 120, one tap returns to 100 and hides btnCant.
void CoinPackOffer::OnClickMinusDiamond() {
    ButtonSound();
    diamondNum = std::max(0, diamondNum - kDiamondStep);
    coinNum = std::max(0, coinNum - kCoinStep);
    ShowExchange();
    if (diamondNum <= DiamondBalance()) SetShown(btnCant, false);
}

void CoinPackOffer::OnClickConfirmChange() {
    auto users = UserDataService::instance();
    // The balance is checked again here instead of relying on btnCant. Spending exactly the whole
    // balance is allowed.
    if (!users || !users->userData || diamondNum > users->userData->DiamondBalance) return;
    ButtonSound();
    const int diamonds = diamondNum, coins = coinNum;
    // The charge and the coins reach the disk in one write: a kill keeps both or neither.
    users->Together([&] {
        users->MinusDiamondBalance(diamonds);
        users->PlusCoinBalance(coins);
    });
    // Announced after both balances have changed, so a listener that reads either one sees the
    // finished trade.
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    users->Save(true);
    // Back to zero, so another tap on confirm does not repeat the same trade.
    ShowDefaul();
    if (auto analytics = AnalyticService::instance()) analytics->DiamondToCoin();
}

// The diamond popup.

void DiamondPackOffer::Bind(engine::Binder& bind) {
    BindCommon(bind);
    bind.Field("PriceDiamondSmallText", PriceDiamondSmallText).Field("PriceDiamondMediumText", PriceDiamondMediumText);
    bind.Field("PriceDiamondUltraText", PriceDiamondUltraText);
    bind.Action("OnClickBtnBuyDiamondSmall", &DiamondPackOffer::OnClickBtnBuyDiamondSmall);
    bind.Action("OnClickBtnBuyDiamondMedium", &DiamondPackOffer::OnClickBtnBuyDiamondMedium);
    bind.Action("OnClickBtnBuyDiamondUltra", &DiamondPackOffer::OnClickBtnBuyDiamondUltra);
}

// The same order rule as in the coin popup: position i feeds amount label i.
std::array<const char*, 3> DiamondPackOffer::Packs() const {
    return {IAPManager::diamondSmall, IAPManager::diamondMedium, IAPManager::diamondUltra};
}
int DiamondPackOffer::ViewId() const { return GUIName::GUI_DiamondPackOfferHandler; }

std::vector<std::pair<engine::Ref<engine::Label>*, const char*>> DiamondPackOffer::PriceLabels() {
    return {{&PriceDiamondSmallText, IAPManager::diamondSmall},
            {&PriceDiamondMediumText, IAPManager::diamondMedium},
            {&PriceDiamondUltraText, IAPManager::diamondUltra}};
}

// Reads AddDiamond from the same pack table where the coin popup reads AddCoin.
int DiamondPackOffer::Amount(const std::string& packId) const {
    const PackageIAP* row = PackRow(packId);
    return row ? row->AddDiamond : 0;
}

// This Data is a type of its own although it holds the same callbacks as the coin popup's, so a
// record made for that popup clears this one instead of being taken.
void DiamondPackOffer::TakeData(const GUIParams& parameters) { TakeFirst(parameters, data); }

// The three buttons share the base class's lock, so a request for one size blocks the other two
// until it is answered.
void DiamondPackOffer::OnClickBtnBuyDiamondSmall() { ShowShopAndBuyProduct(IAPManager::diamondSmall); }
void DiamondPackOffer::OnClickBtnBuyDiamondMedium() { ShowShopAndBuyProduct(IAPManager::diamondMedium); }
void DiamondPackOffer::OnClickBtnBuyDiamondUltra() { ShowShopAndBuyProduct(IAPManager::diamondUltra); }
