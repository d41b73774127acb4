#pragma once
// The revive-charm trial: the next match comes with a free revive charm (and
// livelier bots); Try starts it from the result screen or the home screen.
#include "framework/gui/gui_base.h"

namespace engine {
class Binder;
}

class ReviveCharmTrial final : public GFramework::GUI::GUIBase {
public:
    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override { GUIBase::Hide(parameters); }
    // The back key leaves without the trial; the charm stays for the next match.
    void OnBackKeyAndroid() override;
    void OnClickTrial();
};
