#pragma once
// The time-out continue offer: a countdown, a continue for a rewarded video and
// a skip that shows after a few seconds. Unlike the revive offer it skips by
// itself when its countdown ends. Holding the countdown hurries it on. The
// match registers it but opens it nowhere yet.
#include "engine/core/event.h"
#include "engine/tween/tweens.h"
#include "framework/gui/gui_base.h"

#include <cstdint>
#include <optional>

namespace engine {
class Binder;
class Label;
class Object;
class Slider;
}  // namespace engine

class Timeout : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> OnSkip;
        engine::Callback<> OnRevive;
        int NumberOfReviveLeft = 0;
    };

    engine::Ref<engine::Label> txtCountdown;
    engine::Ref<engine::Object> btnRevive, btnSkip;
    engine::Ref<engine::Slider> sliderCountdown;
    float Countdown = 5;
    float curCountdown = 0;
    float CountdownSkip = 3;
    float CountdownSkip1s = 0;
    engine::TweenRef tCountdown;
    bool isActiveSkip = false;
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override;
    void Update() override;

    void OnClickSkip();
    void OnClickRevive();
    void OnClickSkip1s();
    void OnReleaseSkip1s();

    bool CountdownRunning() const { return tCountdown.Active(); }

private:
    void BeginCountdown();
    void RunCountdownFrom(float from);
    void StepUpdate();
    void OnCountdownEnd();
    void OnVideoAnswer(std::uint64_t showing, bool success);

    bool answered_ = false;
    bool videoPending_ = false;
    std::uint64_t showing_ = 0;
};
