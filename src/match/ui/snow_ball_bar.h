#pragma once
// The companion of the head-up display's snowball size bar: its full-size effect,
// shown when the player's ball is full and hidden again while the bar is below full.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
class Slider;
}  // namespace engine

class SnowBallBar : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Object> effectFullBar;

    void OnCreated() override;
    void Update() override;
    void ShowFullEffect();
};

// The rush button's face on the snowball map, where the button rolls and pushes
// balls: its first child (the rush picture) elsewhere, its second (the ball) there.
class SnowPushFace : public engine::Component {
public:
    void OnEnabled() override { Refresh(); }
    void OnFirstFrame() override { Refresh(); }
    bool WantsUpdate() const override { return false; }
    void Refresh();
};
