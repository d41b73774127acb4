#pragma once
// The blocking spinner shown over everything while the game waits (purchases,
// rewarded videos, reconnection, match loading without network).
#include "framework/gui/gui_base.h"

class LoadingAdsPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {};

    bool Show(const GFramework::GUI::GUIParams& parameters) override { return GUIBase::Show(parameters); }
    void Hide(const GFramework::GUI::GUIParams& parameters) override { GUIBase::Hide(parameters); }
};
