/*
 * Asks the running game to quit on confirmation; closing or the back key only hides the popup.
 */
#include "screens/quit_game_popup.h"

#include "app/game.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

void QuitGamePopup::Bind(engine::Binder& bind) {
    bind.Action(ConfirmAction, &QuitGamePopup::OnClickQuit);
    bind.Action("OnClickClose", &QuitGamePopup::OnClickClose);
}

void QuitGamePopup::OnClickQuit() {
    // Without a current game the press does nothing and the popup stays open.
    if (bladefin::Game* game = bladefin::Game::Current()) game->RequestQuit();
}

void QuitGamePopup::OnClickClose() {
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_QuitGameHandler);
}

void QuitGamePopup::OnBackKeyAndroid() {
    // Back takes the same path as the close button before the base handling.
    OnClickClose();
    GUIBase::OnBackKeyAndroid();
}
