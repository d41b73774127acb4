/*
 * Turns the shared no-ads offer into its offline variant by supplying its view id, pack name,
 * callback record and way of closing.
 */
#include "screens/online_offer_popup.h"

#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "screens/ocean/map_ocean.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

int OnlineOfferPopup::ViewId() const { return GUIName::GUI_OnlineOfferPopupHandler; }

const char* OnlineOfferPopup::ReportedPack() const { return IAPManager::NoInternet; }

void OnlineOfferPopup::TakeData(const GUIParams& parameters) {
    // A first parameter of another type clears the record; none keeps it.
    if (parameters.empty()) return;
    const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
    // Record() returns a pointer into mData, so after a mismatched parameter it gives null.
    mData = given ? std::optional<Data>(*given) : std::nullopt;
}

void OnlineOfferPopup::BeforeShow() {
    auto gui = GUIManagerBase::instance();
    // The ocean map's popups are closed only while the map is showing; with no manager or a hidden
    // map the step is skipped.
    if (!gui || !gui->IsShowed(GUIName::GUI_MapOceanHandler)) return;
    if (auto* ocean = gui->GetGUI<MapOcean>(GUIName::GUI_MapOceanHandler)) ocean->HideAllPopup();
}

void OnlineOfferPopup::BeforeBuy() { AnalyticService::Instance()->ClickPopupPpack(IAPManager::NoInternet); }

void OnlineOfferPopup::HideSelf() {
    if (auto gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_OnlineOfferPopupHandler);
}
