/*
 * The two ways out of the popup, to the shop or closed. Each hides the view, runs the cover step's
 * matching callback and reports to the opener when a record with a callback is set.
 */
#include "offers/mega_popup.h"

#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

void MegaPopup::ShowShopIAP() {
    if (auto analytics = AnalyticService::instance()) analytics->ClickPopupPpack(productId);
    auto gui = GUIManagerBase::instance();
    if (gui) {
        gui->HideGUI(GUIName::GUI_MegaPopupHandler);
        gui->HideGUI(GUIName::GUI_ChoseFishHandler);
    }
    RunActionOpenIAPShop();
    if (data && data->_onClose) data->_onClose(false);
    OpenShopPacks();
    // ActionClose did not run on this way out; dropping it keeps a later call from showing the
    // covered offer again.
    ResetAction();
}

void MegaPopup::OnCloseClick() {
    auto gui = GUIManagerBase::instance();
    if (!gui || !IsOpen()) return;
    ButtonSound();
    // Through the queue: the popup queued behind this one follows.
    gui->HideGUIQueue(GUIName::GUI_MegaPopupHandler);
    RunActionClose();
    ResetAction();
    if (data && data->_onClose) data->_onClose(true);
}
