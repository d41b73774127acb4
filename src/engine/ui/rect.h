#pragma once
// An axis-aligned rectangle in some local space of the UI (canvas units, y up).
#include <glm/glm.hpp>

namespace engine {

struct Rect {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
