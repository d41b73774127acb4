#pragma once
// The relic map's message, in its least form for now: its title, a line about the
// relic trial and a close button. It comes through the popup queue and leaves it
// when closed, so the popups behind it follow.
#include "framework/gui/gui_base.h"

namespace engine {
class Binder;
}

class MapRelicMessage : public GFramework::GUI::GUIBase {
public:
    struct Data {};

    void Bind(engine::Binder& bind);
    void OnBackKeyAndroid() override;
    void OnCloseClicked();
};
