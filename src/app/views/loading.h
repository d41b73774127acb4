#pragma once
// The start-up loading screen: a bar and a percentage that follow a progress
// function while the game starts.
#include "framework/gui/gui_base.h"

#include <functional>

namespace engine {
class Binder;
class Label;
class Slider;
}  // namespace engine

class Loading : public GFramework::GUI::GUIBase {
public:
    struct Data {
        std::function<float()> GetProgress;
    };

    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Label> percentText;
    Data data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void Update() override;
    void OnProgressChanged(float value);
};
