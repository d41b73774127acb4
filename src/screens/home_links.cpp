/*
 * Forwards the home screen's requests to the GUI manager, the popup manager, the gift offer and
 * the rating schedule, keeping no state of its own. Requests to queue a view pass through one
 * check that the view has a handler, while the ocean map and the shop are opened directly.
 */
#include "screens/home_links.h"

#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/first_diamond_gift.h"
#include "offers/popup_manager.h"
#include "save/user_data_service.h"
#include "screens/ocean/map_ocean.h"
#include "screens/ocean/ocean_tutorial.h"
#include "screens/rating.h"
#include "screens/shop/shop_screen.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace HomeLinks {

namespace {

// Dereferences without a check, so the user data service must exist and hold its document before
// this is called.
const UserData& Document() { return *UserDataService::Instance()->userData; }

}  // namespace

// Without a GUI manager the answer is false, so Queue refuses instead of dereferencing null.
bool InBuild(int view) {
    auto gui = GUIManagerBase::instance();
    return gui && gui->Handler(view);
}

bool Queue(int view, const GFramework::GUI::GUIParams& parameters) {
    if (!InBuild(view)) return false;
    GUIManagerBase::instance()->ShowGUIQueue(view, parameters);
    return true;
}

bool OceanTutorialDue() {
    // The tutorial state is asked only once the map is known to be active and to have a handler.
    if (!Document().IsActiveMapOcean || !InBuild(GUIName::GUI_MapOceanHandler)) return false;
    return !MapOcean::IsFinishTutorial();
}

void OpenOceanMap() {
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_MapOceanHandler, {OceanTutorial::Placement::Home});
}

void OpenShop(int tab, engine::Callback<> onHome) {
    ShopScreen::Data request;
    request.ShopIndex = tab;
    request.OnHome = std::move(onHome);
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_ShopHandler, {request});
}

void CheckPopUpTutorialRelic() { PopupManager::Instance()->CheckPopUpTutorialRelic(); }

void ShowWelcomeNewbieInHome() { PopupManager::Instance()->ShowWelcomeNewbieInHome(); }

void GiftEndMidAutumn() { PopupManager::Instance()->GiftEndMidAutumn(); }

bool IsCanPlayGame() { return PopupManager::Instance()->isCanPlayGame; }

void CheckPayUser() { FirstDiamondGift::CheckPayUser(); }

bool IsShowRate() { return Rating::IsShowRate(); }

}  // namespace HomeLinks
