#pragma once
// The card drawn while the ad network plays a full-screen house ad: the logo, one
// of the game's tips, a countdown, a bar of the time left, and the close button
// once the network allows closing. It runs on real time, since the game stands
// still meanwhile.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
class RectTransform;
}  // namespace engine

namespace platform {
struct AdCard;
}

class HouseAdCard : public engine::Component {
public:
    engine::Ref<engine::Label> Tip, Countdown;
    engine::Ref<engine::Object> CloseButton, Bubbles, Hero, Timer;
    engine::Ref<engine::Image> Progress;

    void Bind(engine::Binder& bind);
    // Shows the card's state at `realTime` seconds.
    void Refresh(const platform::AdCard& card, double realTime);
    void OnCloseClicked();
    void OnCardClicked();
    bool WantsUpdate() const override { return false; }

private:
    struct Drift {
        engine::Ref<engine::RectTransform> rect;
        glm::vec2 base{0};
        float speed = 0;
        float phase = 0;
    };
    std::vector<Drift> bubbles_;
    glm::vec2 heroBase_{0};
    bool posesTaken_ = false;
    void TakePoses();
};
