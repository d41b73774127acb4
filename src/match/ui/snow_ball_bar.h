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
