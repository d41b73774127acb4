#pragma once
// The head-up display's relic blade-skill timer on the skill button: while the
// skill is in use its bar is held full; then the bar and the pie over the button's
// picture drain over the cooldown, and the button can be pressed again once they
// are empty. The match driver readies it whenever it ends the player's blade
// effects early, and empties the bar when the player comes back on a relic map.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

#include <optional>

class GamePlayManager;
namespace engine {
class Binder;
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

class UITimeSkillBlade : public engine::Component {
public:
    engine::Ref<engine::Slider> TimeSlider;
    // The bar in use, if any.
    engine::Ref<engine::Slider> curSlider;
    // Cooldown left, if one runs.
    std::optional<float> curTime;
    // The skill button (the button this timer sits on).
    engine::Ref<engine::Button> activeBtn;
    // The cooldown's pie over the button's picture and its seconds.
    engine::Ref<engine::Image> CooldownPie;
    engine::Ref<engine::Label> CooldownText;
    bool isReady = true;
    bool isCountDown = false;
    bool isActive = false;

    void Bind(engine::Binder& bind);
    void OnCreated() override;
    void Update() override;

    // The cooldown starts: the bar full, the whole cooldown to run.
    void Init();
    // The skill is no longer in use and any cooldown ends at the next frame.
    void ReadyStatus();
    // No bar and no time.
    void HideEventTimeCount();
    // The cooldown's length: the match driver's.
    float Cooldown() const;

    // Follows the match driver's resets; the display calls it as play begins,
    // since the bar itself is hidden off relic maps.
    void Listen(GamePlayManager& driver);

private:
    void ShowBar(float value);
    void SetButtonUsable(bool usable);

    engine::CallbackId readyBinding_ = 0, sliderBinding_ = 0;
};
