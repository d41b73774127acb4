#pragma once
// Where a rigged model is drawn: its origin's place in window pixels (y down), its
// size in window pixels per canvas pixel, a mirror (the model faces -x) and a turn.
#include <glm/glm.hpp>

#include <cmath>

namespace engine {

struct ModelPlacement {
    glm::vec2 position{0, 0};
    float scale = 1;
    bool mirror = false;
    float angle = 0;  // radians, counter-clockwise as seen on screen

    // A point given in canvas pixels from the model's origin, in window pixels.
    glm::vec2 Apply(glm::vec2 local) const {
        glm::vec2 p{(mirror ? -local.x : local.x) * scale, local.y * scale};
        float c = std::cos(angle), s = std::sin(angle);
        // y points down, so a counter-clockwise turn takes +x towards -y.
        return position + glm::vec2{p.x * c + p.y * s, -p.x * s + p.y * c};
    }
};

}  // namespace engine
