#pragma once
// What the gameplay camera shows, as its centre and half extents.
#include <glm/vec2.hpp>

struct ViewBound {
    glm::vec2 center{0, 0};
    glm::vec2 half{0, 0};

    // Strictly inside; a point on an edge counts as off screen.
    bool StrictlyContains(glm::vec2 p) const {
        return p.x > center.x - half.x && p.x < center.x + half.x && p.y > center.y - half.y && p.y < center.y + half.y;
    }
};
