// The result screen's tutorials and offers after the road bar, queued one after
// the other in a fixed order, each only when its conditions hold. A view that is
// not in the build is never queued: the queue would wait behind it for good.
#include "screens/end_game_v2.h"

#include "engine/core/log.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

bool Queue(int view, const GFramework::GUI::GUIParams& params = {}) {
    auto gui = GUIManagerBase::instance();
    if (!gui || !gui->Handler(view)) return false;
    gui->ShowGUIQueue(view, params);
    return true;
}

}  // namespace

void EndGameV2::CheckShowIAPPopup() {
    auto users = UserDataService::Instance();
    if (!users || !users->userData) return;
    UserData& doc = *users->userData;
    // 1. The coin tutorial, on the road step that leads to the coin fish.
    if (doc.CurrentIndexProgression == 6 && !users->IsFishUnlocked("sailfish")) Queue(GUIName::GUI_TutorialCoinHandler);
    // 2. The welcome offer, after the first step is filled.
    if (!users->CheckPackagePurchared("com.velmor.welcomenewbiediscount") && doc.CurrentIndexProgression == 1 &&
        users->isEnoughFragment)
        Queue(GUIName::GUI_WellcomeNewbiePopupHandler);
    // 3. The legend-weapon trial, on the relic map before its tutorial is done.
    if (!doc.Relic.isFinishTutorial && users->GetMapIdSelected() == "relic") Queue(GUIName::GUI_OfferLegendWeaponHandler);
    // 4. The special offer after the trial match of its fish: the player's own fish comes back.
    if (doc.isEnableTrialVurozuraz && !doc.isFinishTrialVurozuraz) {
        doc.FishIdSelected = doc.cur_FishIdSelected;
        doc.isFinishTrialVurozuraz = true;
        Queue(GUIName::GUI_VurozurazOfferHandler);
    }
}
