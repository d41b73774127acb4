#include "screens/shop/gui_iap_no_ads_item.h"

#include "app/game_service.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

bool GUI_IAPNoAdsItem::PopupBuilt() {
    auto gui = GUIManagerBase::instance();
    return gui && gui->Handler(GUIName::GUI_IAPNoAdsConfirmHandler);
}

void GUI_IAPNoAdsItem::OnClickNoAds() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    if (auto gui = GUIManagerBase::instance(); gui && PopupBuilt()) gui->ShowGUI(GUIName::GUI_IAPNoAdsConfirmHandler);
}
