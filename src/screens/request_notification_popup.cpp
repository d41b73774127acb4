/*
 * Carries the player's choice back to the opener and then hides the popup. Each button sets
 * isClickOk, and OnFinishRequest reads it, so the choice has to be set before the finish runs.
 * Later calls the finish itself, while OK relies on the listener that Show adds to the button.
 */
#include "screens/request_notification_popup.h"

#include "app/game_service.h"
#include "engine/ui/button.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/player_prefs_helper.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

void RequestNotificationPopup::Bind(engine::Binder& bind) {
    bind.Field("okButton", okButton);
    bind.Action("OnClickOk", &RequestNotificationPopup::OnClickOk);
    bind.Action("OnClickLater", &RequestNotificationPopup::OnClickLater);
    bind.Action("OnFinishRequest", &RequestNotificationPopup::OnFinishRequest);
}

bool RequestNotificationPopup::Show(const GUIParams& parameters) {
    // Opened without data, the popup keeps what an earlier showing gave it.
    if (const Data* given = GFramework::GUI::FirstParam<Data>(parameters)) data = *given;
    isClickOk = false;
    // The flag outlives the showing: a second listener would make one press of OK report to the
    // opener twice.
    if (!finishWired_ && okButton) {
        okButton->onClick.Add(this, [this] { OnFinishRequest(); });
        finishWired_ = true;
    }
    return GUIBase::Show(parameters);
}

void RequestNotificationPopup::OnClickOk() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    isClickOk = true;
}

void RequestNotificationPopup::OnClickLater() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    isClickOk = false;
    // Stored and flushed before the finish, so the opener's callback already finds the new value.
    PlayerPrefsHelper::SetInt("IsAskLaterNotification", 5);
    PlayerPrefsHelper::Save();
    OnFinishRequest();
}

void RequestNotificationPopup::OnFinishRequest() {
    if (data && data->OnClickCloseWithResult) data->OnClickCloseWithResult(isClickOk);
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_RequestNotificationHandler);
}

void RequestNotificationPopup::OnBackKeyAndroid() { OnClickLater(); }
