#pragma once
// Up and down arrows for a scroll list: each shows only while there is more to see
// that way, and a tap moves the list by a fixed share of its range.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

#include <string>

namespace engine {
class Object;
class ScrollRect;
}  // namespace engine

class SrollViewController : public engine::Component {
public:
    engine::Ref<engine::Object> upArrow, downArrow;
    engine::Ref<engine::ScrollRect> scroll;
    // The share of the range one tap moves, set by the view file.
    float offsetPerClick = 0.25f;
    // The arrows' own position: taps move it, dragging does not.
    float _offset = 0;
    // Names of the arrows and the list under the component's object, when the view
    // file gives names rather than setting the references.
    std::string upArrowName, downArrowName, scrollName;

    void OnFirstFrame() override;
    void OnDestroyed() override;
    bool WantsUpdate() const override { return false; }

    void ScrollCallback(float x, float y);
    void OnOffArrows(float value);
    void OnUpClicked();
    void OnDownClicked();

private:
    void FindParts();
    void Move(float offset);
    engine::CallbackId scrollHandler_ = 0;
    engine::CallbackId upClick_ = 0, downClick_ = 0;
};
