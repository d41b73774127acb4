#pragma once
// What a navigation query found: a point on the walkable area, the normal of the
// edge it stopped at, and the distance travelled to it.
#include <glm/glm.hpp>

namespace engine {

struct NavMeshHit {
    glm::vec2 position{0, 0};
    glm::vec2 normal{0, 0};
    float distance = 0;
    bool hit = false;
};

}  // namespace engine
