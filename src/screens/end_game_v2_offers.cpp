// The result screen's tutorials and offers after the road bar, queued one after
// the other in a fixed order, each only when its conditions hold. A view that is
// not in the build is never queued: the queue would wait behind it for good.
#include "screens/end_game_v2.h"

#include "engine/core/log.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/popup_manager.h"
#include "save/user_data_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

void EndGameV2::CheckShowIAPPopup() {
    ShowPassSwitch();
    auto users = UserDataService::Instance();
    if (!users || !users->userData) return;
    auto gui = GUIManagerBase::instance();
    // 1. The coin tutorial, on the road step that leads to the coin fish.
    if (users->userData->CurrentIndexProgression == 6 && !users->IsFishUnlocked("sailfish") && gui &&
        gui->Handler(GUIName::GUI_TutorialCoinHandler))
        gui->ShowGUIQueue(GUIName::GUI_TutorialCoinHandler);
    auto offers = PopupManager::instance();
    if (!offers) return;
    // 2-4. The welcome offer, the legend-weapon trial, the special fish offer.
    offers->ShowWelcomeNewbieInEndGame();
    offers->CheckPopUpTutorialRelic();
    offers->ShowOfferBuyVurozuraz();
    // 5. One pack of the offer chain at most.
    engine::Log::Info("playGameCount {}", offers->playGameCount);
    offers->CheckAllPackageIsPurchasedAndShowed();
    offers->ShowPopUpPriority();
}
