#pragma once
// The head-up display's bar of the relic blade's skill: it tells whether the skill
// is in use and which bar shows its cooldown. The match driver readies it again
// whenever it ends the player's blade effects early, and empties the bar when the
// player comes back on a relic map.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

#include <optional>

class GamePlayManager;
namespace engine {
class Binder;
class Slider;
}  // namespace engine

class UITimeSkillBlade : public engine::Component {
public:
    engine::Ref<engine::Slider> TimeSlider;
    // The bar in use, if any.
    engine::Ref<engine::Slider> curSlider;
    // Cooldown left, if one runs.
    std::optional<float> curTime;
    bool isActive = false;

    void Bind(engine::Binder& bind);
    // The skill is no longer in use and any cooldown ends.
    void ReadyStatus();

    // Follows the match driver's resets; the display calls it as play begins,
    // since the bar itself is hidden off relic maps.
    void Listen(GamePlayManager& driver);

    bool WantsUpdate() const override { return false; }

private:
    engine::CallbackId readyBinding_ = 0, sliderBinding_ = 0;
};
