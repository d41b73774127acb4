#pragma once
// The number badge of the menus: a round background with a count, drawn empty and
// transparent while the count is at or below its minimum.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class NotificationIcon : public engine::Component {
public:
    // The badge's background (the image it sits on unless set) and its count (the
    // first label under it unless set).
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Label> txtNumberNotify;
    // Counts at or below this show nothing; set by the view file.
    int minimum = 0;

    void Init(int number);
    bool WantsUpdate() const override { return false; }

private:
    void FindParts();
};
