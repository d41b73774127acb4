#pragma once
// The Mid-Autumn welcome: the lanterns are lit, and Go opens the pass.
#include "framework/gui/gui_base.h"

namespace engine {
class Binder;
}

class WelcomeMidAntumn : public GFramework::GUI::GUIBase {
public:
    void Bind(engine::Binder& bind);
    void OnBackKeyAndroid() override;
    void OnClickGo();
    void PlayBtnPress();
};
