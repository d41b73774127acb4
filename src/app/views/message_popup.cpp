/*
 * Fills a two-button message box from a Data record and runs the caller's action for the button
 * pressed. Show keeps its own copy of the record, and the click handlers later take their
 * callbacks from it. The Android back key takes the close path.
 */
#include "app/views/message_popup.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"

using GFramework::GUI::GUIParams;

void MessagePopup::Bind(engine::Binder& bind) {
    bind.Field("Title", Title).Field("Message", Message).Field("CloseGo", CloseGo);
    bind.Action("OnOkClicked", &MessagePopup::OnOkClicked);
    bind.Action("OnCloseClicked", &MessagePopup::OnCloseClicked);
}

bool MessagePopup::Show(const GUIParams& parameters) {
    autoClose = true;
    // An empty parameter list keeps the previous record; a first parameter of another type clears
    // it.
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    if (data) {
        if (CloseGo) CloseGo->SetActive(static_cast<bool>(data->OnCloseAction));
        autoClose = data->AutoClose;
        if (Title) Title->SetKey(data->TitleId);
        if (Message) Message->SetKey(data->MessageId);
    }
    return GUIBase::Show(parameters);
}

void MessagePopup::OnOkClicked() {
    if (data) {
        engine::Callback<> action = data->OnOkAction;
        // A one-shot action is cleared before it runs, so a second press cannot repeat it; with
        // AutoClose off it stays for further presses.
        if (data->AutoClose) data->OnOkAction.Reset();
        action();
    }
    if (autoClose) Hide(GUIParams{});
}

void MessagePopup::OnCloseClicked() {
    if (data) {
        engine::Callback<> action = data->OnCloseAction;
        data->OnCloseAction.Reset();
        action();
    }
    Hide(GUIParams{});
}

void MessagePopup::OnBackKeyAndroid() { OnCloseClicked(); }
