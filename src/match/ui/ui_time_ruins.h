#pragma once
// The ruins panel's 40-second bar for the three-boss goal: it starts counting on its
// own first frame (the panel is shown after the big boss's first crossing) and goes
// away when the time is up or the third boss is down.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <optional>

namespace engine {
class Binder;
class Object;
class Slider;
}  // namespace engine

class UITimeRuins : public engine::Component {
public:
    static constexpr float GoalSeconds = 40;

    engine::Ref<engine::Object> TimeCount;
    engine::Ref<engine::Slider> TimeEventSlider;
    std::optional<float> curTime;  // seconds left, none once hidden
    engine::Ref<engine::Slider> curSlider;

    void Bind(engine::Binder& bind);
    void OnFirstFrame() override;
    void Update() override;
    // One frame of the count, with the player's boss kills.
    void Tick(float deltaTime, int killBossCount);

private:
    void Hide();
};
