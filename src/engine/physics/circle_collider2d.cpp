/*
 * Places a circle at the transformed offset and compares its stored parameters by position: offset
 * x, offset y, radius.
 */
#include "engine/physics/circle_collider2d.h"

#include "engine/physics/world_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::BuildShape(const glm::mat4& toSpace, glm::vec2 scale, WorldShape& out) const {
    glm::vec2 centre(toSpace * glm::vec4(offset, 0, 1));
    // A circle cannot become an ellipse, so one factor serves both axes: radius 0.5 under scale
    // (-3, 2) becomes 1.5.
    out.AddCircle(centre, std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y)));
}

void CircleCollider2D::AppendShapeParameters(std::vector<float>& out) const {
    Collider2D::AppendShapeParameters(out);
    out.push_back(radius);
}

bool CircleCollider2D::SameShapeParameters(const std::vector<float>& s) const {
    return s.size() == 3 && s[0] == offset.x && s[1] == offset.y && s[2] == radius;
}

}  // namespace engine
