#pragma once
// Asks whether to leave the game, when the back key is pressed on the home screen.
// Quitting closes the game as closing the window does; the popup saves nothing.
#include "framework/gui/gui_base.h"

namespace engine {
class Binder;
}

class QuitGamePopup : public GFramework::GUI::GUIBase {
public:
    // The action of the button that confirms quitting (automated players avoid it).
    static constexpr const char* ConfirmAction = "OnClickQuit";

    void Bind(engine::Binder& bind);
    void OnBackKeyAndroid() override;
    void OnClickQuit();
    void OnClickClose();
};
