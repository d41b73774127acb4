// The road bar's extra payments: the double prize (the match's heads once more for
// a rewarded video) and the end of the mini-fish bonus. Neither pays the step's coin
// bonus, and neither calls the result screen back again.
#include "screens/gui_content_progression.h"

#include "app/game_service.h"
#include "app/views/message_popup.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "progression/progression_map_manager.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/find_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

}  // namespace

void GUI_ContentProgression::OnClickDoubleReward() {
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
    // Once paid, or while the bar is still counting, the button does nothing.
    if (isDoubleReward || !finished_) return;
    auto ads = AdsManager::instance();
    if (!ads) return;
    ads->ShowRewardVideoAds("Double_Prize", AdsManager::RewardedDone(this, [this](bool success, const std::string&) {
                                OnCompletedDoubleReward(success);
                            }));
}

void GUI_ContentProgression::OnCompletedDoubleReward(bool success) {
    if (!success) {
        MessagePopup::Data warning;
        warning.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
        warning.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
        if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_MessagePopupHandler, {warning});
        return;
    }
    // A second answer for the same prize pays nothing.
    if (isDoubleReward) return;
    UserDataService* users = Users();
    if (!users) return;
    isDoubleReward = true;
    RefreshDoubleReward();
    if (IsMainRoad())
        users->AddFragmentToProgress(doubleFragmentCount);
    else
        users->AddFragmentToProgress(doubleFragmentCount, RoadEvent());
    UpdateProgressionUserInfo();
    LastFragmentCount = currentProgressInfo.CurrentFragmentProgression;
    ShowCount(LastFragmentCount);
    // A video that answers after the screen has gone pays, but offers nothing: the
    // full step waits for the next result screen, which handles it at its fill.
    if (!GetObject().ActiveInHierarchy()) return;
    if (LastFragmentCount != fishHeadRequire) return;
    if (isSkipOffer()) {
        ReachedMapStep(false);
        return;
    }
    ShowOfferItem();
    ShowTutorialMinigame();
    CheckAndShowOtherPopup(false);
}

void GUI_ContentProgression::OnFinishAnimCollectMiniFish() {
    LastFragmentCount = currentProgressInfo.CurrentFragmentProgression;
    ShowCount(LastFragmentCount);
    if (txtNumberHeadDouble) txtNumberHeadDouble->SetText("+" + std::to_string(doubleFragmentCount));
    if (LastFragmentCount == fishHeadRequire) {
        if (isSkipOffer())
            ReachedMapStep(false);
        else
            ShowOfferItem();
    }
    SetButtonsInteractable(true);
}
