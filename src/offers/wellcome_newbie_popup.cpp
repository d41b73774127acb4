#include "offers/wellcome_newbie_popup.h"

#include "app/game_service.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "offers/offer_screens.h"
#include "services/analytics/analytic_service.h"
#include "services/find_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

bool WellcomeNewbiePopup::Show(const GUIParams& parameters) {
    const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
    data = given ? *given : Data{};
    return PackOfferPopup::Show(parameters);
}

std::string WellcomeNewbiePopup::PackId() const {
    return data.IsDiscount ? IAPManager::wellcomnewbiediscount : IAPManager::wellcomnewbie;
}

std::string WellcomeNewbiePopup::OriginalPackId() const { return pack_table::DiscountOf(PackId()); }

void WellcomeNewbiePopup::Close() {
    PackOfferPopup::Close();
    Data closed = data;
    data = Data{};
    closed.onCLose();
}

void WellcomeNewbiePopup::OnBuyClicked() {
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
    if (isBuying || !IAPManager::instance()) return;
    ShowShopIAP();
    // The shop is up by now and reveals the pack when the grant is announced.
    Purchase([](const std::string& id) {
        MessageBus::Annouce(Message(MessageBusType::UnlockPackageID, id));
        MessageBus::Annouce(Message(MessageBusType::RequestUpdateShopItem));
    });
}

void WellcomeNewbiePopup::ShowShopIAP() {
    if (auto analytics = AnalyticService::instance()) analytics->ClickPopupPpack(PackId());
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    // Through the queue, so a popup queued behind this one is not left waiting.
    PackOfferPopup::Close();
    gui->HideGUI(GUIName::GUI_EndGameEndlessHandler);
    gui->HideGUI(GUIName::GUI_EndGameV2Handler);
    gui->HideGUI(GUIName::GUI_HomeHandler);
    // Each callback runs once: the record keeps only its form.
    Data leaving = data;
    data = Data{};
    data.IsDiscount = leaving.IsDiscount;
    leaving.onOpenIAPshop();
    if (OfferScreens::openShopPacks) OfferScreens::openShopPacks();
}
