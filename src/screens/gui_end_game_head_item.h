#pragma once
// One row of the older result view's head tally: the icon of a fish whose heads the
// player collected and how many ("x3"). A row without a fish hides itself.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

namespace engine {
class Binder;
class Image;
class Label;
}  // namespace engine

class GUI_EndGameHeadItem : public engine::Component {
public:
    engine::Ref<engine::Image> iconHead;
    engine::Ref<engine::Label> numberHead;
    int headCount = 0;

    void Bind(engine::Binder& bind);
    bool WantsUpdate() const override { return false; }

    void Init(const std::string& assetId, int count);
    void UpdateDoubleHeadCount();

private:
    void Redraw();
};
