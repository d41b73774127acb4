#include "screens/online_offer_popup.h"

#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

void OnlineOfferPopup::Bind(engine::Binder& bind) { bind.Action("OnClickClose", &OnlineOfferPopup::OnClickClose); }

bool OnlineOfferPopup::Show(const GUIParams& parameters) {
    // A first parameter of another type clears the record; none keeps it.
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        mData = given ? std::optional<Data>(*given) : std::nullopt;
    }
    if (auto service = UserDataService::instance(); service && service->userData) service->SetNoAdsPopupClosed(false);
    return GUIBase::Show(parameters);
}

void OnlineOfferPopup::OnBackKeyAndroid() { OnClickClose(); }

void OnlineOfferPopup::OnClickClose() {
    if (auto service = UserDataService::instance(); service && service->userData) service->SetNoAdsPopupClosed(true);
    if (auto gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_OnlineOfferPopupHandler);
}
