#pragma once
// Base of everything the UI draws (images, labels): a colour, whether it takes
// touches, and the tint a control lays over it to show its state.
#include "engine/core/component.h"
#include "engine/ui/draw_context.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    glm::vec4 color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Set by the control that owns this graphic (pressed, disabled); multiplies color.
    glm::vec4 stateTint{1, 1, 1, 1};

    virtual void Draw(const UiDrawContext& ctx) = 0;
    // Called by the layout pass before the element's rectangle is computed
    // (labels that size themselves to their text).
    virtual void PrepareLayout(RectTransform& rect, float pixelsPerUnit) {}

    RectTransform* Rect() const;
    glm::vec4 DrawColor(float alpha) const {
        glm::vec4 c = color * stateTint;
        c.a *= alpha;
        return c;
    }
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
