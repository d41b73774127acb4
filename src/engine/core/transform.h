#pragma once
// Local placement of an object: position, Euler angles in degrees (the views'
// motions are written in degrees) and scale. The world matrix follows the parent
// chain; mirroring is a negative x scale.
#include <glm/glm.hpp>

namespace engine {

struct Transform {
    glm::vec3 localPosition{0, 0, 0};
    glm::vec3 localEulerAngles{0, 0, 0};  // degrees, applied Z, then X, then Y... see LocalMatrix
    glm::vec3 localScale{1, 1, 1};

    glm::mat4 LocalMatrix() const;
    // In-plane heading in radians (rotation about z).
    float Angle() const;
    void SetAngle(float radians);
};

}  // namespace engine
