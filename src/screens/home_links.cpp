#include "screens/home_links.h"

#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/first_diamond_gift.h"
#include "offers/popup_manager.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "screens/shop/shop_screen.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace HomeLinks {

namespace {

UserData& Document() { return *UserDataService::Instance()->userData; }

}  // namespace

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
    const UserData& data = Document();
    if (!data.IsActiveMapOcean || !InBuild(GUIName::GUI_MapOceanHandler)) return false;
    // With no map unlocked yet there is no map to introduce.
    if (data.listMapUnlocked.empty()) return false;
    return PlayerPrefsHelper::GetInt("MapOceanTutorialFinished_" + data.listMapUnlocked.back(), 0) <= 0;
}

void OpenOceanMap() {
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_MapOceanHandler, {0});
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

bool IsShowRate() { return false; }

}  // namespace HomeLinks
