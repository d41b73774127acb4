#pragma once
// A six-second panel that offers to continue: the decline button appears with two
// seconds left and the count running out declines. Kept with the head-up display;
// nothing in the match opens it (the match's timeout popup is a view of its own).
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine

class UITimeout : public engine::Component {
public:
    static constexpr float StartSeconds = 6;
    static constexpr float DeclineShownAt = 2;

    engine::Ref<engine::Label> timeCounterText;
    engine::Ref<engine::Object> noGo;
    engine::Callback<bool> onContinueCallback;
    bool startCount = false;
    float curTime = 0;

    void Bind(engine::Binder& bind);
    void Show(engine::Callback<bool> onContinueAction);
    void OnNoClicked();
    void OnBuyClicked();
    void Update() override;

private:
    void Answer(bool accepted);
};
