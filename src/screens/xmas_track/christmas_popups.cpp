/*
 * Runs the track's small popups: the two pack offers price the pack cells they hold before they
 * appear, and the energy offer trades a video for energy. Closing by button or back key goes
 * through Close, which acts only on a view that is on screen. The energy offer starts the ad,
 * waits for its callback, then writes the save, hides itself and shows the track again if that is
 * on screen.
 */
#include "screens/xmas_track/christmas_popups.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/shop/gui_iap_item.h"
#include "screens/xmas_track/christmas_event.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <vector>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

// Calling with no parameters keeps the data of the earlier call, while parameters that hold no T
// clear it.
template <class T> void TakeData(std::optional<T>& field, const GUIParams& parameters) {
    if (parameters.empty()) return;
    const T* given = GFramework::GUI::FirstParam<T>(parameters);
    field = given ? std::optional<T>(*given) : std::nullopt;
}

// The pack cells a popup holds get their prices from the purchase layer.
void PricePackCells(engine::Object& view) {
    std::vector<GUI_IAPItem*> cells;
    view.GetComponentsInChildren(cells, true);
    for (GUI_IAPItem* cell : cells) cell->Init(nullptr);
}

// Answers false, with no sound and no hiding, when the view is not showing, so a press on a popup
// already gone does nothing.
bool Close(int view) {
    auto gui = GUIManagerBase::instance();
    if (!gui || !gui->IsShowed(view)) return false;
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    gui->HideGUI(view);
    return true;
}

}  // namespace

void ChrismasTicketPopup::Bind(engine::Binder& bind) { bind.Action("OnCloseClicked", &ChrismasTicketPopup::OnCloseClicked); }

bool ChrismasTicketPopup::Show(const GUIParams& parameters) {
    TakeData(mData, parameters);
    PricePackCells(GetObject());
    return GUIBase::Show(parameters);
}

void ChrismasTicketPopup::OnBeginShowing() {
    if (auto analytics = AnalyticService::instance()) analytics->PopUpChristmasTicket();
    GUIBase::OnBeginShowing();
}

void ChrismasTicketPopup::OnCloseClicked() { Close(GUIName::GUI_ChristmasTicketPopupHandler); }

void ChrismasHappyPopup::Bind(engine::Binder& bind) { bind.Action("OnCloseClicked", &ChrismasHappyPopup::OnCloseClicked); }

bool ChrismasHappyPopup::Show(const GUIParams& parameters) {
    TakeData(mData, parameters);
    PricePackCells(GetObject());
    return GUIBase::Show(parameters);
}

void ChrismasHappyPopup::OnCloseClicked() { Close(GUIName::GUI_ChristmasHappyPopupHandler); }

void OfferEnergyPopup::Bind(engine::Binder& bind) {
    bind.Optional("txtValue", txtValue);
    bind.Action("OnclickWtchVideo", &OfferEnergyPopup::OnclickWtchVideo);
    bind.Action("OnClickClose", &OfferEnergyPopup::OnClickClose);
}

bool OfferEnergyPopup::Show(const GUIParams& parameters) {
    TakeData(data, parameters);
    // With the default value of 25 the label reads "+25"; the video's callback grants this same
    // field, so the offer and the gift agree.
    if (txtValue) txtValue->SetText("+" + std::to_string(value));
    return GUIBase::Show(parameters);
}

void OfferEnergyPopup::OnclickWtchVideo() {
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    // One ad at a time: until the callback clears the flag, further presses only play the sound.
    if (watching_) return;
    watching_ = true;
    AdsManager::Instance()->ShowRewardVideoAds(
        "Plus_Energy_By_AD", AdsManager::RewardedDone(this, [this](bool success, const std::string&) {
            // Cleared before the result is looked at, so the player can press again after a failed
            // video.
            watching_ = false;
            if (!success) {
                AdsManager::ShowNoAdWarning();
                return;
            }
            auto users = UserDataService::instance();
            // Without a loaded save no energy is given and the popup stays open.
            if (!users || !users->userData) return;
            users->RefillChristmasEnergy(value);
            if (auto analytics = AnalyticService::instance()) analytics->WatchAdsEnergy();
            if (auto gui = GUIManagerBase::instance()) {
                gui->HideGUI(GUIName::GUI_OfferEnergyHandler);
                if (auto* track = gui->GetGUI<ChristmasEvent>(GUIName::GUI_ChristmasEventHandler))
                    if (gui->IsShowed(GUIName::GUI_ChristmasEventHandler)) track->Show(GUIParams{});
            }
        }));
}

void OfferEnergyPopup::OnClickClose() { Close(GUIName::GUI_OfferEnergyHandler); }
