/*
 * Grants the charm as the popup opens and, on Try, starts a match through the hook of a screen
 * that is present. Close and the back key share one handler, which only hides the popup. Both
 * exits first check that the popup is showing, so a stray tap does nothing.
 */
#include "offers/packs/revive_charm_trial.h"

#include "engine/core/log.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/offer_screens.h"
#include "offers/pack_offer_popup.h"
#include "save/user_data_service.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

void ReviveCharmTrial::Bind(engine::Binder& bind) {
    bind.Action("OnClickTrial", &ReviveCharmTrial::OnClickTrial);
    bind.Action("OnClickClose", &ReviveCharmTrial::OnBackKeyAndroid);
}

bool ReviveCharmTrial::Show(const GFramework::GUI::GUIParams& parameters) {
    auto users = UserDataService::instance();
    // The grant comes before the base class shows the view. It is skipped when no user document is
    // loaded, and the popup still opens.
    if (users && users->userData) users->GiveReviveCharmTrial();
    return GUIBase::Show(parameters);
}

void ReviveCharmTrial::OnBackKeyAndroid() {
    auto gui = GUIManagerBase::instance();
    if (!gui || !gui->IsShowed(GUIName::GUI_ReviveCharmTrialHandler)) return;
    gui->HideGUI(GUIName::GUI_ReviveCharmTrialHandler);
}

void ReviveCharmTrial::OnClickTrial() {
    auto gui = GUIManagerBase::instance();
    if (!gui || !gui->IsShowed(GUIName::GUI_ReviveCharmTrialHandler)) return;
    if (auto analytics = AnalyticService::instance()) analytics->ClickReviveCharmTrial();
    // GetGUI serves as a presence test: a screen and its hook must both exist before a match is
    // started from there.
    const bool results = gui->GetGUI<GUIBase>(GUIName::GUI_EndGameV2Handler) != nullptr;
    if (results && OfferScreens::playAgainFromResults) OfferScreens::playAgainFromResults();
    else engine::Log::Error("No Endgame containt");
    const bool home = gui->GetGUI<GUIBase>(GUIName::GUI_ChoseFishHandler) != nullptr;
    if (home && OfferScreens::playFromHome) OfferScreens::playFromHome();
    else engine::Log::Error("No home containt");
    gui->HideGUI(GUIName::GUI_ReviveCharmTrialHandler);
}
