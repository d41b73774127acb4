#include "screens/home_links.h"

#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"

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
    (void)tab;
    (void)onHome;
}

void CheckPopUpTutorialRelic() {
    const UserData& data = Document();
    if (!data.Relic.isFinishTutorial && UserDataService::Instance()->GetMapIdSelected() == "relic")
        Queue(GUIName::GUI_OfferLegendWeaponHandler);
}

void ShowWelcomeNewbieInHome() {}

void GiftEndMidAutumn() {
    UserData& data = Document();
    if (!UserDataService::Instance()->CheckPackagePurchared("com.velmor.discountmidautumnticket") ||
        data.midAutumn.isShowGiftEndMidAutumn)
        return;
    if (Queue(GUIName::GUI_EndMidAutumnHandler)) data.midAutumn.isShowGiftEndMidAutumn = true;
}

bool IsCanPlayGame() { return false; }

bool FirstDiamondGiftDue() { return false; }

bool IsShowRate() { return false; }

}  // namespace HomeLinks
