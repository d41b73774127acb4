#pragma once
// A screen-space root of UI: its rectangle is the window in reference-canvas
// units (1920x1080 scaled by min(w/1920, h/1080), so 4:3 gains height and 21:9
// width). Canvases are drawn, and take touches, in ascending sorting order.
#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {

class Canvas final : public Component {
public:
    static constexpr float ReferenceWidth = 1920;
    static constexpr float ReferenceHeight = 1080;

    int sortingOrder = 0;

    // Pixels per canvas unit for a window size.
    static float ScaleFor(int width, int height);
    // The canvas rectangle's size in canvas units for a window size.
    static glm::vec2 SizeFor(int width, int height);

    void OnEnabled() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
