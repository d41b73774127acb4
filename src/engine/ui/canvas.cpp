/*
 * Converts window pixels to canvas units and registers the canvas with the UI system when enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/ui_system.h"

#include <algorithm>

namespace engine {

float Canvas::ScaleFor(int width, int height) {
    return std::min(static_cast<float>(width) / ReferenceWidth, static_cast<float>(height) / ReferenceHeight);
}

glm::vec2 Canvas::SizeFor(int width, int height) {
    float s = ScaleFor(width, height);
    // A zero-sized window would divide by zero. Otherwise 1440x1080 gives s = 0.75 and 1920x1440
    // units.
    if (s <= 0) return {ReferenceWidth, ReferenceHeight};
    return {static_cast<float>(width) / s, static_cast<float>(height) / s};
}

void Canvas::OnEnabled() { UiSystem::Get(GetEngine()).AddCanvas(this); }

}  // namespace engine
