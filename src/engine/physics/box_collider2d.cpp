/*
 * Builds the box as four transformed corners forming one convex polygon, and stores its parameters
 * as offset x, offset y, size x, size y, which the comparison reads back by position.
 */
#include "engine/physics/box_collider2d.h"

#include "engine/physics/world_shape.h"

namespace engine {

void BoxCollider2D::BuildShape(const glm::mat4& toSpace, glm::vec2 scale, WorldShape& out) const {
    // Negative sizes in data mean the same box.
    glm::vec2 h = glm::abs(size) * 0.5f;
    const glm::vec2 local[4] = {offset + glm::vec2(-h.x, -h.y), offset + glm::vec2(h.x, -h.y),
                                offset + glm::vec2(h.x, h.y), offset + glm::vec2(-h.x, h.y)};
    glm::vec2 corners[4];
    // The matrix already carries the scale, so the scale argument goes unused; w = 1 lets the
    // translation apply.
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec2(toSpace * glm::vec4(local[i], 0, 1));
    out.AddConvex(corners, 4);
}

void BoxCollider2D::AppendShapeParameters(std::vector<float>& out) const {
    Collider2D::AppendShapeParameters(out);
    out.push_back(size.x);
    out.push_back(size.y);
}

bool BoxCollider2D::SameShapeParameters(const std::vector<float>& s) const {
    return s.size() == 4 && s[0] == offset.x && s[1] == offset.y && s[2] == size.x && s[3] == size.y;
}

}  // namespace engine
