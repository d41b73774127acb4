/*
 * Runs a pack cell from price display to purchase. Init finds the parts, fills the price and
 * decides whether a countdown applies; Update then runs that countdown and hides the cell when it
 * ends. A click goes through OnButton to one of the buy operations, which lead to Purchase, and
 * the answer returns through callbacks to OnPurchasedSuccess. That method announces the product
 * and, a moment later, has the shop refresh its list.
 */
#include "screens/shop/gui_iap_item.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "screens/christmas/buy_iap_success_popup.h"
#include "screens/christmas/christmas_event.h"
#include "screens/shop/shop_screen.h"
#include "services/analytics/analytic_service.h"
#include "services/remote_values.h"

#include <cmath>
#include <fmt/format.h>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

constexpr glm::vec2 kTallTile{542, 175};  // with the countdown row
constexpr glm::vec2 kShortTile{542, 100};

}  // namespace

// Drops fractions and clamps negatives to zero: 3725.9 becomes 01:02:05, 59.5 becomes 00:59 and -3
// becomes 00:00. Hours are not folded into days, so 90000 seconds reads 25:00:00.
std::string GUI_IAPItem::CalTime(double seconds) {
    long total = std::max(0L, static_cast<long>(std::floor(seconds)));
    long h = total / 3600, m = (total / 60) % 60, s = total % 60;
    if (h > 0) return fmt::format("{:02}:{:02}:{:02}", h, m, s);
    return fmt::format("{:02}:{:02}", m, s);
}

void GUI_IAPItem::FindParts() {
    // The pack list may be filled before its page was ever shown, so the parts
    // are found at the first of creation and fill.
    if (found_) return;
    // Set before the search, so the lookup and the click subscription happen once even though both
    // OnCreated and Init call this. A second subscription would run OnButton twice for one tap.
    found_ = true;
    engine::Object& o = GetObject();
    if (engine::Object* b = o.FindDeep("BuyButton")) BuyButton = b->GetComponent<engine::Button>();
    if (engine::Object* p = o.FindDeep("Price")) Price = p->GetComponent<engine::Label>();
    if (engine::Object* t = o.FindDeep("Timeout")) Timeout = t->GetComponent<engine::Label>();
    // The component may sit on the tile itself, so its own object is tested before the search by
    // name.
    engine::Object* tile = o.name == "imgTile" ? &o : o.FindDeep("imgTile");
    if (tile) imgTile = tile->GetComponent<engine::RectTransform>();
    if (BuyButton) BuyButton->onClick.Add(this, [this] { OnButton(); });
}

void GUI_IAPItem::OnCreated() { FindParts(); }

// Picks the operation from the layout's buy text; a name not listed here falls through to the
// plain OnClickBuy. The operations are virtual, so a derived cell can replace one without touching
// this choice.
void GUI_IAPItem::OnButton() {
    if (buy == "OnClickBuyGold") OnClickBuyGold();
    else if (buy == "OnClickBuyXmasTicket") OnClickBuyXmasTicket();
    else if (buy == "OnClickBuyHeeloXmasDis") OnClickBuyHeeloXmasDis();
    else if (buy == "OnClickBuyBooster") OnClickBuyBooster();
    else OnClickBuy();
}

void GUI_IAPItem::Init(ShopScreen* shop) {
    FindParts();
    shopScreen = shop;
    const std::string id = PackageIAP();
    if (Price) {
        auto iap = IAPManager::instance();
        std::string price = iap ? iap->GetPrice(id) : std::string();
        // An empty price, as when there is no purchase layer, leaves the label's existing text in
        // place.
        if (!price.empty()) Price->SetText(price);
    }
    auto iap = IAPManager::instance();
    // Having an entry in IAPExpireConfig is what makes a pack timed; the time left is asked for
    // separately.
    bool timed = IAPManager::IAPExpireConfig.count(id) > 0;
    if (timed) {
        timeoutLeft = iap ? std::max(0.0, iap->GetTimeLeftPack(id)) : 0;
        // When this is false, Update returns at once. While IsReviewing is set, a timed pack
        // therefore keeps its cell and its countdown text stands still.
        isActiveTimeout = !RemoteValues::Get().IsReviewing && timeoutLeft > 0;
        if (Timeout) {
            if (Timeout->Localized()) Timeout->SetKey("ID_GUI_SHOP_EXPIRE", {CalTime(timeoutLeft)});
            Timeout->GetObject().SetActive(true);
        }
        if (imgTile) imgTile->SetSize(kTallTile);
    } else {
        isActiveTimeout = false;
        if (Timeout) Timeout->GetObject().SetActive(false);
        if (imgTile) imgTile->SetSize(kShortTile);
    }
}

void GUI_IAPItem::Update() {
    if (!isActiveTimeout) return;
    timeoutLeft -= GetEngine().Time().unscaledDeltaTime;
    // Replaces only the argument of the key that Init set. The last step may take timeoutLeft
    // below zero, which CalTime shows as 00:00.
    if (Timeout && Timeout->Localized()) Timeout->SetArguments({CalTime(timeoutLeft)});
    if (timeoutLeft <= 0) {
        // Cleared along with hiding the cell, so the countdown does not resume if the object is
        // activated again without a new Init.
        isActiveTimeout = false;
        GetObject().SetActive(false);
    }
}

void GUI_IAPItem::Purchase() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    // One purchase at a time from a cell: a second tap waits for the first answer.
    if (buying_) return;
    auto iap = IAPManager::instance();
    // Leaves before buying_ is set; otherwise no answer would come to clear it and the cell would
    // ignore later taps.
    if (!iap) return;
    // Set before the request, so an answer that arrives during the call clears it for good.
    // Setting it afterwards would leave the cell blocked in that case.
    buying_ = true;
    iap->BuyProductID(PackageIAP(), IAPManager::Success(this, [this](const std::string& id) {
                          // Cleared before the success handling, so Buying already reports false
                          // to anything that runs from there.
                          buying_ = false;
                          OnPurchasedSuccess(id);
                      }),
                      IAPManager::Failure(this, [this](const std::string&, const std::string&) { buying_ = false; }));
}

void GUI_IAPItem::OnClickBuy() { Purchase(); }

void GUI_IAPItem::OnClickBuyXmasTicket() {
    // The event screen is closed before the purchase starts, whatever its outcome.
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_ChristmasEventHandler);
    Purchase();
}

void GUI_IAPItem::OnPurchasedSuccess(const std::string& id) {
    // Only the product this cell sells is announced and leads to a refresh; the two checks below
    // look at the id independently.
    if (id == PackageIAP()) {
        MessageBus::Annouce(Message(MessageBusType::UnlockPackageID, id));
        // The refresh is put off by a tenth of a second, so the announcement is handed out before
        // the list is refilled.
        GetEngine().Delayed().Call(this, 0.1, [this] { OnFinishTransistion(); });
    }
    if (id == IAPManager::discounthellochristmasPack) {
        if (auto gui = GUIManagerBase::instance()) {
            gui->HideGUI(GUIName::GUI_ChristmasHappyPopupHandler);
            // Shows nothing until the Christmas screens are in the game; the
            // shop's own reveal answers the purchase meanwhile.
            BuyIAPSuccessPopup::Data data;
            data.isClaimItem = false;
            data.isClaimIAPPackage = true;
            data.productIAP_ID = id;
            gui->ShowGUI(GUIName::GUI_BuyIAPSuccessPopupHandler, {std::move(data)});
        }
    }
    if (id == IAPManager::offerboosterPack) {
        const double days = ChristmasEvent::DayUserPlayedChristmasEvent();
        // Whole days are reported, rounded down: 2.7 days counts as day 2.
        const int day = static_cast<int>(std::floor(days));
        engine::Log::Error("day buy booster: {}  Floor: {}", days, day);
        if (auto analytics = AnalyticService::instance()) analytics->BuyBoosterPack(day);
    }
}

void GUI_IAPItem::OnFinishTransistion() {
    // A cell in a popup outside the shop has no shop list to refresh.
    if (shopScreen) shopScreen->RefreshIAP();
}
