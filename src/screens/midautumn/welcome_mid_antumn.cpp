/*
 * Leaves the welcome by Go, the cross or the back key. Each way checks that the welcome is still
 * showing, plays the click and hides it through the queue; Go then opens the pass as well.
 */
#include "screens/midautumn/welcome_mid_antumn.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine//ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

void WelcomeMidAntumn::Bind(engine::Binder& bind) {
    bind.Action("OnClickGo", &WelcomeMidAntumn::OnClickGo);
    // The cross shares the back key's handler, so the two cannot drift apart.
    bind.Action("OnClickClose", &WelcomeMidAntumn::OnBackKeyAndroid);
}

void WelcomeMidAntumn::PlayBtnPress() {
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
}

void WelcomeMidAntumn::OnClickGo() {
    auto gui = GUIManagerBase::instance();
    // A second tap after the welcome has gone stops here, so the pass is not opened twice.
    if (!gui || !gui->IsShowed(GUIName::GUI_WelcomeMidAntumnHandler)) return;
    PlayBtnPress();
    gui->HideGUIQueue(GUIName::GUI_WelcomeMidAntumnHandler);
    gui->ShowGUI(GUIName::GUI_MidAutumnEventHandler);
}

void WelcomeMidAntumn::OnBackKeyAndroid() {
    // The back key (and the cross) let the queue go on without opening the pass.
    auto gui = GUIManagerBase::instance();
    if (!gui || !gui->IsShowed(GUIName::GUI_WelcomeMidAntumnHandler)) return;
    PlayBtnPress();
    gui->HideGUIQueue(GUIName::GUI_WelcomeMidAntumnHandler);
}
