#include "engine/physics/circle_collider2d.h"

#include "engine/physics/world_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::BuildShape(const glm::mat4& toSpace, glm::vec2 scale, WorldShape& out) const {
    glm::vec2 centre(toSpace * glm::vec4(offset, 0, 1));
    out.AddCircle(centre, std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y)));
}

}  // namespace engine
