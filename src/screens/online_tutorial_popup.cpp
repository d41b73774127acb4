/*
 * Shows one localized text and, on closing, hides the popup and passes control to the opener's
 * OnClose.
 */
#include "screens/online_tutorial_popup.h"

#include "app/game_service.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"

#include <string>

void OnlineTutorialPopup::Bind(engine::Binder& bind) {
    bind.Field("txtContent", txtContent);
    bind.Action("OnClickClose", &OnlineTutorialPopup::OnClickClose);
}

bool OnlineTutorialPopup::Show(const GFramework::GUI::GUIParams& parameters) {
    // Without a Data parameter the record of an earlier showing stays, and its OnClose is used
    // again.
    if (const Data* given = GFramework::GUI::FirstParam<Data>(parameters)) data = *given;
    // The table writes its line breaks as the two characters "/n".
    std::string text = engine::Localization::Instance().Get(engine::Localization::TableName, "ID_GUI_LOBBY_TUTORIAL_DESC");
    // Each pair shrinks to one character, so the search resumes just past it: in "a/nb" the match
    // at 1 leaves a line break there and the search goes on from 2.
    for (std::size_t at = text.find("/n"); at != std::string::npos; at = text.find("/n", at + 1)) text.replace(at, 2, "\n");
    if (txtContent) txtContent->SetText(text);
    return GUIBase::Show(parameters);
}

void OnlineTutorialPopup::OnClickClose() {
    if (auto coordinator = GameService::instance()) coordinator->PlayBtnPress();
    if (auto gui = GFramework::GUI::GUIManagerBase::instance()) gui->HideGUI(GFramework::GUI::GUIName::GUI_OnlineTutorialHandler);
    if (data && data->OnClose) data->OnClose();
}
