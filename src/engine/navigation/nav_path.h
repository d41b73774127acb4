#pragma once
// A path over the walkable area: its corners in world units, the first at the
// start point, and whether it reaches the asked destination.
#include <glm/glm.hpp>

#include <vector>

namespace engine {

struct NavPath {
    std::vector<glm::vec2> corners;
    bool complete = false;

    void Clear() {
        corners.clear();
        complete = false;
    }
    bool operator==(const NavPath&) const = default;
};

}  // namespace engine
