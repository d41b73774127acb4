/*
 * Swaps the pack cell's direct purchase for a confirmation popup. OnButton leads to OnClickNoAds,
 * which gives the popup a success callback that reports the sale and then schedules the inherited
 * refresh.
 */
#include "screens/shop/gui_iap_no_ads_item.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_no_ads_confirm_popup.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

bool GUI_IAPNoAdsItem::PopupBuilt() {
    auto gui = GUIManagerBase::instance();
    // A registered handler is the sign that the popup can be opened.
    return gui && gui->Handler(GUIName::GUI_IAPNoAdsConfirmHandler);
}

void GUI_IAPNoAdsItem::OnClickNoAds() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    auto gui = GUIManagerBase::instance();
    // The press sound has already played by now, so a tap is heard even when no popup can open.
    if (!gui || !PopupBuilt()) return;
    IAPNoAdsConfirmPopup::Data data;
    // The popup grants the pack; the tab then drops the no-ads card.
    data.onSuccess = engine::Callback<>(this, [this] {
        if (auto analytics = AnalyticService::instance()) analytics->RemoveAdsPack();
        GetEngine().Delayed().Call(this, 0.1, [this] { OnFinishTransistion(); });
    });
    gui->ShowGUI(GUIName::GUI_IAPNoAdsConfirmHandler, {std::move(data)});
}
