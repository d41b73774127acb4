#pragma once
// A small popup for an offer whose full screen comes with a later feature: its
// title and line come from its view file, and its one button closes it through
// the popup queue, so the popups queued behind it follow.
#include "framework/gui/gui_base.h"

namespace engine {
class Binder;
}

class QueuedNoticePopup : public GFramework::GUI::GUIBase {
public:
    void Bind(engine::Binder& bind);
    void OnBackKeyAndroid() override { OnCloseClicked(); }
    void OnCloseClicked();
};
