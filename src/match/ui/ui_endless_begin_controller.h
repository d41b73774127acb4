#pragma once
// The number on the endless level-start notice: the level being started (the saved
// level plus one) in one or two digit pictures; levels past 99 show 99.
#include "engine/core/component.h"

#include <string>
#include <vector>

namespace engine {
class Binder;
class Image;
}  // namespace engine

class UIEndlessBeginController : public engine::Component {
public:
    std::vector<std::string> ListNumber;  // digit sprites 0..9
    engine::Ref<engine::Image> Imgx10;     // first digit
    engine::Ref<engine::Image> Imgx0;      // second digit

    void Bind(engine::Binder& bind);
    void OnEnabled() override;
    bool WantsUpdate() const override { return false; }
    // Shows level n (the one being started).
    void ShowLevel(int n);
};
